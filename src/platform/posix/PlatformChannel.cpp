// The channel between copies on POSIX systems: a Unix-domain socket whose peer's user id is
// checked on both sides.

#include "platform/PlatformChannel.h"

#ifndef __unix__
#error "posix/ is the implementation for POSIX systems only"
#endif

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace platform {

struct TChannelState {
    int Socket = -1;

    ~TChannelState() { close(Socket); }
};

struct TChannelServerState {
    int Socket = -1;
    std::string Path; // the socket file, once bound
};

namespace {

// A descriptor that is closed with its owner unless it is released.
class TDescriptor {
public:
    explicit TDescriptor(int descriptor) : descriptor_(descriptor) {}
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    ~TDescriptor() {
        if (descriptor_ >= 0) {
            close(descriptor_);
        }
    }
    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_;
};

// Only the same user may talk to a copy. The runtime folder already keeps others out; the
// check on the socket itself also covers a folder with the wrong permissions.
bool PeerIsThisUser(int descriptor) {
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return getsockopt(descriptor, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == getuid();
}

bool SocketAddress(const std::string& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.empty() || path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.data(), path.size());
    return true;
}

TChannel ChannelOn(int descriptor) {
    auto state = std::make_unique<TChannelState>();
    state->Socket = descriptor;
    return TChannel(std::move(state));
}

} // namespace

TChannel::TChannel() = default;
TChannel::TChannel(std::unique_ptr<TChannelState> state) : state_(std::move(state)) {}
TChannel::~TChannel() = default;
TChannel::TChannel(TChannel&&) noexcept = default;
TChannel& TChannel::operator=(TChannel&&) noexcept = default;

bool WaitReady(TWaitable waitable, std::chrono::milliseconds wait) {
    pollfd readable{static_cast<int>(waitable.Value), POLLIN, 0};
    return wait.count() > 0 && poll(&readable, 1, static_cast<int>(wait.count())) != 0;
}

bool TChannel::SendAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(state_->Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

TChannel::TRead TChannel::ReadAvailable(std::string& into, std::size_t most) {
    char chunk[4096];
    for (;;) {
        const ssize_t count =
            recv(state_->Socket, chunk, std::min(most, sizeof chunk), MSG_DONTWAIT);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return TRead::Nothing;
        }
        if (count <= 0) {
            return TRead::Ended;
        }
        into.append(chunk, static_cast<std::size_t>(count));
        return TRead::Got;
    }
}

TWaitable TChannel::Waitable() const {
    return {state_->Socket};
}

TChannelServer::TChannelServer() = default;

TChannelServer::~TChannelServer() {
    Close();
}

bool TChannelServer::Listen(const std::string& name) {
    Close();
    sockaddr_un address{};
    if (!SocketAddress(name, address)) {
        return false;
    }
    TDescriptor server(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Holding the lock, a socket file under the name can only be the leftover of a copy that
    // was killed. Nobody can connect before listen(), so the socket is the user's alone by then.
    unlink(name.c_str());
    if (server.Get() < 0 ||
        bind(server.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return false;
    }
    state_ = std::make_unique<TChannelServerState>();
    state_->Path = name;
    if (chmod(name.c_str(), 0600) != 0 || listen(server.Get(), SOMAXCONN) != 0) {
        return false;
    }
    state_->Socket = server.Release();
    return true;
}

bool TChannelServer::IsListening() const {
    return state_ != nullptr && state_->Socket >= 0;
}

TWaitable TChannelServer::Waitable() const {
    return {state_->Socket};
}

TChannel TChannelServer::Accept() {
    for (;;) {
        const int peer = accept4(state_->Socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return {};
        }
        if (PeerIsThisUser(peer)) {
            return ChannelOn(peer);
        }
        close(peer);
    }
}

void TChannelServer::Close() {
    if (state_ == nullptr) {
        return;
    }
    if (state_->Socket >= 0) {
        close(state_->Socket);
    }
    if (!state_->Path.empty()) {
        unlink(state_->Path.c_str());
    }
    state_.reset();
}

TConnectResult Connect(const std::string& name, std::chrono::steady_clock::time_point deadline,
                       TChannel& channel) {
    sockaddr_un address{};
    if (!SocketAddress(name, address)) {
        return TConnectResult::Refused;
    }
    TDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.Get() < 0) {
        return TConnectResult::Refused;
    }
    // A connection waits while the listener's queue of new connections is full, but only
    // until the deadline (a time of 0 would mean no limit).
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(
        deadline - std::chrono::steady_clock::now());
    const std::chrono::microseconds connectWait = std::max(left, std::chrono::microseconds(1));
    const timeval connectTimeout{static_cast<time_t>(connectWait.count() / 1000000),
                                 static_cast<suseconds_t>(connectWait.count() % 1000000)};
    setsockopt(socket.Get(), SOL_SOCKET, SO_SNDTIMEO, &connectTimeout, sizeof connectTimeout);
    int connected;
    do {
        connected =
            ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (connected != 0 && errno == EINTR);
    if (connected != 0) {
        if (errno == ENOENT || errno == ECONNREFUSED) {
            return TConnectResult::NoListener;
        }
        return errno == EAGAIN ? TConnectResult::TooLate : TConnectResult::Refused;
    }
    if (!PeerIsThisUser(socket.Get())) {
        return TConnectResult::Refused;
    }
    channel = ChannelOn(socket.Release());
    return TConnectResult::Connected;
}

} // namespace platform
