#include "SingleInstance.h"

#include "HandOver.h"
#include "ReadyNotifier.h"
#include "RuntimeFolder.h"
#include "platform/PlatformFolders.h"
#include "storage/StartSwitch.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"

#include <QTimer>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::milliseconds kLockWait{100};
constexpr std::chrono::milliseconds kLockRetry{5};
constexpr int kPeerTimeoutMs = 2000;
// How much of a hand-over is taken from the channel at a time.
constexpr std::size_t kReadChunk = 4096;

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
    const auto program = platform::ProgramFile();
    return program ? program->string() : std::string();
}

// FNV-1a: the name only has to differ between programs, users and displays.
std::uint64_t Hash(std::uint64_t hash, std::string_view bytes) {
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
    }
    return hash;
}

using TLockTry = platform::TInstanceLock::TTry;

// Taken, or how the last attempt ended when the wait is over.
TLockTry LockWithin(platform::TInstanceLock& lock, std::chrono::milliseconds wait) {
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        const TLockTry attempt = lock.TryTake();
        if (attempt != TLockTry::HeldElsewhere || std::chrono::steady_clock::now() >= deadline) {
            return attempt;
        }
        std::this_thread::sleep_for(kLockRetry);
    }
}

// One connection to the running copy: it reads the hand-over, answers it and hangs up. A peer
// that stays silent or sends too little is dropped after a while.
class THandOverPeer final : public QObject {
public:
    THandOverPeer(platform::TChannel channel, const std::function<void()>& onHandOver,
                  QObject* parent)
        : QObject(parent), channel_(std::move(channel)),
          notifier_(channel_.Waitable(), [this] { Read(); }), onHandOver_(onHandOver) {
        QTimer::singleShot(kPeerTimeoutMs, this, &THandOverPeer::HangUp);
    }

private:
    void Read() {
        for (;;) {
            switch (channel_.ReadAvailable(received_, kReadChunk)) {
            case platform::TChannel::TRead::Nothing:
                return;
            case platform::TChannel::TRead::Ended:
                HangUp();
                return;
            case platform::TChannel::TRead::Got:
                break;
            }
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
                const bool heard = channel_.SendAll(EncodeHandOverReply());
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
        notifier_.SetEnabled(false);
        deleteLater();
    }

    platform::TChannel channel_;
    TReadyNotifier notifier_;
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
    hash = Hash(hash, platform::UserIdentity());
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
    lock_.emplace(serverName + ".lock");
    if (!lock_->IsOpen()) {
        Release();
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
        const TLockTry locked = LockWithin(*lock_, kLockWait);
        if (locked == TLockTry::Taken) {
            if (server_.Listen(serverName)) {
                return TStart::FirstCopy;
            }
            break;
        }
        if (locked == TLockTry::Failed) {
            break;
        }
    }
    Release();
    return TStart::Unguarded;
}

void TSingleInstance::Serve(std::function<void()> onHandOver) {
    if (!server_.IsListening()) {
        return;
    }
    onHandOver_ = std::move(onHandOver);
    peers_ = std::make_unique<QObject>();
    incoming_ =
        std::make_unique<TReadyNotifier>(server_.Waitable(), [this] { AcceptConnections(); });
}

void TSingleInstance::AcceptConnections() {
    for (platform::TChannel peer; (peer = server_.Accept()).IsOpen();) {
        new THandOverPeer(std::move(peer), onHandOver_, peers_.get());
    }
}

void TSingleInstance::Release() {
    incoming_.reset();
    // The name goes before the lock: a successor that takes the lock never finds its own
    // name removed, nor still held by this copy's connections.
    peers_.reset();
    server_.Close();
    lock_.reset();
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
    platform::TChannel channel;
    switch (platform::Connect(serverName, deadline, channel)) {
    case platform::TConnectResult::Connected:
        break;
    case platform::TConnectResult::NoListener:
        return THandOverResult::NoAnswer;
    case platform::TConnectResult::TooLate:
        return THandOverResult::TooLate;
    case platform::TConnectResult::Refused:
        return THandOverResult::Declined;
    }
    // Whatever the listener answered decides, even when it hung up before the whole message
    // was out: a listener that is not a copy of this program may answer and close at once, and
    // taking that for silence would take its name away from it.
    channel.SendAll(EncodeHandOver(commandLine));
    // The copy answers once its event loop runs again; it may be busy for a while. The wait
    // ends with the answer, when the copy goes away and closes the connection, or at the
    // deadline.
    const std::size_t replySize = EncodeHandOverReply().size();
    std::string reply;
    while (reply.size() < replySize) {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(left());
        if (!platform::WaitReady(channel.Waitable(), wait)) {
            return THandOverResult::TooLate;
        }
        if (channel.ReadAvailable(reply, replySize - reply.size()) ==
            platform::TChannel::TRead::Ended) {
            break;
        }
    }
    if (reply.empty()) {
        return THandOverResult::NoAnswer;
    }
    return IsHandOverReply(reply) ? THandOverResult::Confirmed : THandOverResult::Declined;
}
