#include "SingleInstance.h"

#include "HandOver.h"
#include "RuntimeFolder.h"
#include "storage/StartSwitch.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kLockWait{100};
constexpr std::chrono::milliseconds kLockRetry{5};
constexpr int kPeerTimeoutMs = 2000;

// A descriptor that is closed with its owner.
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

bool SwitchIsOn() {
    const std::string folder = GetStorageFolder(sfSettings);
    try {
        return SingleInstanceWanted(ReadStartSwitch(folder));
    } catch (const EStorageError& error) {
        // An unreadable switch must not keep the program from starting: use the default.
        std::fprintf(stderr, "zephcalc: %s\n", error.what());
        return SingleInstanceWanted(std::nullopt);
    }
}

std::string CommandLine(int argc, char** argv) {
    std::string line;
    for (int i = 0; i < argc; ++i) {
        if (i > 0) {
            line += ' ';
        }
        line += argv[i];
    }
    return line;
}

std::string ProgramPath() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

// FNV-1a: the name only has to differ between programs, users and displays.
std::uint64_t Hash(std::uint64_t hash, std::string_view bytes) {
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
    }
    return hash;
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

bool SendAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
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

bool LockWithin(int descriptor, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
    return true;
}

// One connection to the running copy: it reads the hand-over, answers it and hangs up. A peer
// that stays silent or sends too little is dropped after a while.
class THandOverPeer final : public QObject {
public:
    THandOverPeer(int descriptor, const std::function<void()>& onHandOver, QObject* parent)
        : QObject(parent), socket_(descriptor), notifier_(descriptor, QSocketNotifier::Read),
          onHandOver_(onHandOver) {
        connect(&notifier_, &QSocketNotifier::activated, this, &THandOverPeer::Read);
        QTimer::singleShot(kPeerTimeoutMs, this, &THandOverPeer::HangUp);
    }

private:
    void Read() {
        char chunk[4096];
        for (;;) {
            const ssize_t count = recv(socket_.Get(), chunk, sizeof chunk, 0);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;
            }
            if (count <= 0) {
                HangUp();
                return;
            }
            received_.append(chunk, static_cast<std::size_t>(count));
            std::string commandLine;
            switch (ParseHandOver(received_, commandLine)) {
            case THandOverParse::NeedMore:
                continue;
            case THandOverParse::Invalid:
                HangUp();
                return;
            case THandOverParse::Valid: {
                // A start that gave up waiting has hung up and opened its own window; this
                // copy, back from a stop, must not jump in front of it.
                const bool heard = SendAll(socket_.Get(), EncodeHandOverReply());
                HangUp();
                if (heard && onHandOver_) {
                    onHandOver_();
                }
                return;
            }
            }
        }
    }

    void HangUp() {
        notifier_.setEnabled(false);
        deleteLater();
    }

    TDescriptor socket_;
    QSocketNotifier notifier_;
    std::function<void()> onHandOver_;
    std::string received_;
};

} // namespace

TSingleInstance::TSingleInstance(std::chrono::milliseconds handOverWait)
    : handOverWait_(handOverWait) {}

TSingleInstance::~TSingleInstance() {
    Release();
}

std::string TSingleInstance::ServerName(std::string_view programPath, std::string_view display) {
    const std::string runtime = RuntimeFolder();
    if (runtime.empty()) {
        return {};
    }
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    hash = Hash(hash, programPath);
    hash = Hash(hash, std::string_view("\0", 1));
    hash = Hash(hash, std::to_string(getuid()));
    hash = Hash(hash, std::string_view("\0", 1));
    hash = Hash(hash, DisplayIdentity(display));
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return runtime + "/zephcalc-" + hex;
}

TSingleInstance::TStart TSingleInstance::Start(int argc, char** argv) {
    if (!SwitchIsOn()) {
        return TStart::Unguarded;
    }
    // One copy per display: a start on another display of the same user opens its own window.
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr) {
        display = std::getenv("WAYLAND_DISPLAY");
    }
    const std::string program = ProgramPath();
    const std::string name =
        program.empty() ? std::string() : ServerName(program, display != nullptr ? display : "");
    return name.empty() ? TStart::Unguarded : StartAs(name, CommandLine(argc, argv));
}

TSingleInstance::TStart TSingleInstance::StartAs(const std::string& serverName,
                                                 std::string_view commandLine) {
    lock_ = open((serverName + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lock_ < 0) {
        return TStart::Unguarded;
    }
    // The first copy holds the lock for its whole run; the system releases it when the copy
    // dies. A copy that is alive but busy is waited for: a second window beside it would
    // overwrite its history at the close. One that stays silent (stopped, hanging) must not
    // keep the user from calculating, though.
    const auto deadline = std::chrono::steady_clock::now() + handOverWait_;
    for (;;) {
        switch (SendHandOver(serverName, commandLine, deadline)) {
        case THandOverResult::Confirmed:
            Release();
            return TStart::HandedOver;
        case THandOverResult::Declined:
            Release();
            return TStart::Unguarded;
        case THandOverResult::TooLate:
            Release();
            return TStart::Unanswered;
        case THandOverResult::NoAnswer:
            break;
        }
        // Nobody answers. Whoever holds the lock owns the name; without it, another copy is
        // just starting, and the next round finds it listening.
        if (LockWithin(lock_, kLockWait)) {
            if (Listen(serverName)) {
                return TStart::FirstCopy;
            }
            break;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            break;
        }
    }
    Release();
    return TStart::Unguarded;
}

bool TSingleInstance::Listen(const std::string& serverName) {
    sockaddr_un address{};
    if (!SocketAddress(serverName, address)) {
        return false;
    }
    TDescriptor server(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    // Holding the lock, a socket file under the name can only be the leftover of a copy that
    // was killed. Nobody can connect before listen(), so the socket is the user's alone by then.
    unlink(serverName.c_str());
    if (server.Get() < 0 ||
        bind(server.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return false;
    }
    socketPath_ = serverName;
    if (chmod(serverName.c_str(), 0600) != 0 || listen(server.Get(), SOMAXCONN) != 0) {
        return false;
    }
    server_ = server.Release();
    return true;
}

void TSingleInstance::Serve(std::function<void()> onHandOver) {
    if (server_ < 0) {
        return;
    }
    onHandOver_ = std::move(onHandOver);
    incoming_ = std::make_unique<QSocketNotifier>(server_, QSocketNotifier::Read);
    connect(incoming_.get(), &QSocketNotifier::activated, this,
            &TSingleInstance::AcceptConnections);
}

void TSingleInstance::AcceptConnections() {
    for (;;) {
        const int peer = accept4(server_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer < 0) {
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            return;
        }
        if (!PeerIsThisUser(peer)) {
            close(peer);
            continue;
        }
        new THandOverPeer(peer, onHandOver_, this);
    }
}

void TSingleInstance::Release() {
    incoming_.reset();
    // The socket file goes before the lock: a successor that takes the lock never finds its
    // own socket removed.
    if (server_ >= 0) {
        close(server_);
        server_ = -1;
    }
    if (!socketPath_.empty()) {
        unlink(socketPath_.c_str());
        socketPath_.clear();
    }
    if (lock_ >= 0) {
        close(lock_);
        lock_ = -1;
    }
}

TSingleInstance::THandOverResult
TSingleInstance::SendHandOver(const std::string& serverName, std::string_view commandLine,
                              std::chrono::steady_clock::time_point deadline) {
    const auto left = [deadline] {
        return std::chrono::duration_cast<std::chrono::microseconds>(
            deadline - std::chrono::steady_clock::now());
    };
    if (left().count() <= 0) {
        return THandOverResult::TooLate;
    }
    sockaddr_un address{};
    if (!SocketAddress(serverName, address)) {
        return THandOverResult::Declined;
    }
    const TDescriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (socket.Get() < 0) {
        return THandOverResult::Declined;
    }
    // A connection waits while the copy's queue of new connections is full, but only until
    // the deadline (a time of 0 would mean no limit).
    const std::chrono::microseconds connectWait = std::max(left(), std::chrono::microseconds(1));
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
            return THandOverResult::NoAnswer;
        }
        return errno == EAGAIN ? THandOverResult::TooLate : THandOverResult::Declined;
    }
    if (!PeerIsThisUser(socket.Get())) {
        return THandOverResult::Declined;
    }
    // Whatever the listener answered decides, even when it hung up before the whole message
    // was out: a listener that is not a copy of this program may answer and close at once, and
    // taking that for silence would take its name away from it.
    SendAll(socket.Get(), EncodeHandOver(commandLine));
    // The copy answers once its event loop runs again; it may be busy for a while. The wait
    // ends with the answer, when the copy goes away and closes the connection, or at the
    // deadline.
    std::string reply;
    char chunk[4];
    while (reply.size() < sizeof chunk) {
        pollfd readable{socket.Get(), POLLIN, 0};
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(left());
        const int ready = wait.count() > 0 ? poll(&readable, 1, static_cast<int>(wait.count())) : 0;
        if (ready == 0) {
            return THandOverResult::TooLate;
        }
        const ssize_t count =
            ready < 0 ? -1 : recv(socket.Get(), chunk, sizeof chunk - reply.size(), 0);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        reply.append(chunk, static_cast<std::size_t>(count));
    }
    if (reply.empty()) {
        return THandOverResult::NoAnswer;
    }
    return IsHandOverReply(reply) ? THandOverResult::Confirmed : THandOverResult::Declined;
}
