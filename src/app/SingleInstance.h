#pragma once
// Keeps to one running copy per executable and user when "start.ini" asks for it. The first
// copy listens on a local socket in the user's runtime folder, named after the executable's
// path and the user; a later start hands over to it and ends before it creates a window,
// and the running copy comes to the front.

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class TStart {
        FirstCopy,  // this copy listens; later starts hand over to it
        HandedOver, // a running copy confirmed the hand-over: end now with exit code 0
        Unguarded,  // the rule is off or cannot be kept: run without listening
    };

    enum class THandOverResult {
        Confirmed, // the running copy answered with the reply value
        NoAnswer,  // nobody listens under the name
        Declined,  // someone listens but did not confirm (another program, another user)
    };

    explicit TSingleInstance(QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Reads the switch from the settings folder and, when it is on, starts as StartAs does
    // with the name for this executable and user.
    TStart Start();

    // Hands over to the copy listening under `serverName`, or becomes that copy. A name left
    // behind by a copy that was killed is taken over; simultaneous starts are settled by a
    // lock file beside the socket, which the listening copy holds for its whole run.
    TStart StartAs(const QString& serverName);

    // Called in the first copy for every valid hand-over; brings its windows to the front.
    std::function<void()> OnHandOver;

    // The socket path for an executable on a display: in the user's runtime folder, derived
    // from the path, the user id and the display. Empty when there is no runtime folder.
    static QString ServerName(const QString& programPath, const QByteArray& display);

    // One hand-over attempt with this process's command line.
    static THandOverResult SendHandOver(const QString& serverName, const QByteArray& commandLine);

private:
    bool Listen(const QString& serverName);
    void AcceptConnection();

    // The lock outlives the server: the socket file is gone before another copy may take
    // the name, so closing never removes a successor's socket.
    std::unique_ptr<QLockFile> lock_;
    QLocalServer server_;
};
