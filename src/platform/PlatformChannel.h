#pragma once
// A connection between two copies of the program that one user runs, under a name in the
// user's runtime folder: a Unix-domain socket on POSIX systems, a local named pipe on Windows
// whose name holds the user's SID. Only the same user gets through, whichever side checks.

#include "platform/PlatformWaitable.h"

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct TChannelState;

// One open connection; closed with the object.
class TChannel {
public:
    TChannel();
    explicit TChannel(std::unique_ptr<TChannelState> state);
    ~TChannel();
    TChannel(TChannel&&) noexcept;
    TChannel& operator=(TChannel&&) noexcept;

    bool IsOpen() const { return state_ != nullptr; }

    // Sends all of `bytes`; false when the other side went away before they were all out. On
    // POSIX systems an accepted channel never waits for room and reports false instead.
    bool SendAll(std::string_view bytes);

    enum class TRead {
        Got,     // bytes were appended
        Nothing, // nothing has come yet
        Ended,   // the other side hung up, or the connection failed
    };
    // Appends up to `most` bytes of what has arrived, without waiting.
    TRead ReadAvailable(std::string& into, std::size_t most);

    // Ready when bytes came or the other side hung up.
    TWaitable Waitable() const;

private:
    std::unique_ptr<TChannelState> state_;
};

struct TChannelServerState;

// Listens under a name for the copies started later.
class TChannelServer {
public:
    TChannelServer();
    ~TChannelServer();
    TChannelServer(const TChannelServer&) = delete;
    TChannelServer& operator=(const TChannelServer&) = delete;

    // Listens under `name`. Only for the holder of the name's instance lock: a name that a
    // killed listener left behind is taken over.
    bool Listen(const std::string& name);
    bool IsListening() const;

    // Ready when a connection waits to be accepted.
    TWaitable Waitable() const;
    // The next waiting connection of this user; connections of other users are hung up on.
    // Not open when none waits.
    TChannel Accept();

    // Stops listening and frees the name (on Windows once the accepted channels are closed
    // too, as a pipe's name lives with any of its instances).
    void Close();

private:
    std::unique_ptr<TChannelServerState> state_;
};

enum class TConnectResult {
    Connected,
    NoListener, // nobody listens under the name
    TooLate,    // the listener's queue stayed full until the deadline
    Refused,    // the name belongs to something else: another user, no channel at all
};

// Connects to the listener under `name`, waiting for a free place until `deadline` at most.
TConnectResult Connect(const std::string& name, std::chrono::steady_clock::time_point deadline,
                       TChannel& channel);

} // namespace platform
