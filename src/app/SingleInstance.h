#pragma once
// Keeps to one running copy per executable, user and display when "start.ini" asks for it.
// The check needs nothing but the C library and runs before the application object exists:
// a later start hands over to the running copy through a channel named in the user's runtime
// folder (a Unix-domain socket, a local named pipe on Windows) and ends without loading the window
// system or opening the display, and the running copy comes to the front.

#include "platform/PlatformChannel.h"
#include "platform/PlatformRuntime.h"

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TReadyNotifier;

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class TStart {
        FirstCopy,  // this copy listens; later starts hand over to it
        HandedOver, // a running copy confirmed the hand-over: end now with exit code 0
        Unguarded,  // the rule is off or cannot be kept: run without listening
        Unanswered, // a running copy gave no answer in time: run without listening and say so
    };

    enum class THandOverResult {
        Confirmed, // the running copy answered with the reply value
        NoAnswer,  // nobody listens under the name
        Declined,  // someone listens but did not confirm (another program, another user)
        TooLate,   // the deadline passed before an answer came (a stopped or hanging copy)
    };

    // How long a start waits for the running copy in all. A copy that is only busy (saving a
    // long history) answers well within it.
    static constexpr std::chrono::milliseconds kHandOverWait{10000};

    explicit TSingleInstance(std::chrono::milliseconds handOverWait = kHandOverWait);
    ~TSingleInstance() override;

    // Reads the switch from the settings folder and, when it is on, starts as StartAs does
    // with the name for this executable, user and display and the command line of `argv`.
    TStart Start(int argc, char** argv);

    // Hands over to the copy listening under `serverName`, or becomes that copy. A name left
    // behind by a copy that was killed is taken over; simultaneous starts are settled by a
    // lock on a file beside the channel's name, which the listening copy holds for its whole run.
    // The whole hand-over ends after the wait given at construction: a copy that does not answer by
    // then keeps its name, and this one runs beside it.
    TStart StartAs(const std::string& serverName, std::string_view commandLine);

    // Once the application object exists: answers the hand-overs from its event loop and
    // calls `onHandOver` for every valid one. Starts that come earlier wait for their answer
    // until then. Does nothing unless this is the first copy.
    void Serve(std::function<void()> onHandOver);

    // The channel's name for an executable on a display: in the user's runtime folder, derived
    // from the path, the user id and the display. Empty when there is no usable runtime
    // folder.
    static std::string ServerName(std::string_view programPath, std::string_view display);

    // One hand-over attempt with this command line, given up at `deadline`.
    static THandOverResult SendHandOver(const std::string& serverName, std::string_view commandLine,
                                        std::chrono::steady_clock::time_point deadline);

private:
    void AcceptConnections();
    void Release();

    std::chrono::milliseconds handOverWait_;
    std::optional<platform::TInstanceLock> lock_; // held while this copy owns the name
    platform::TChannelServer server_;             // where the first copy listens
    std::unique_ptr<TReadyNotifier> incoming_;
    // Parent of the connections being answered, which go before the name: on Windows the
    // name lives as long as any of them.
    std::unique_ptr<QObject> peers_;
    std::function<void()> onHandOver_;
};
