// The channel between copies on Windows: a local named pipe whose name holds the user's SID,
// open to the user alone, refusing clients from other machines, and with the user of the
// other side's process checked on both ends. Every handle is overlapped, so that reads never
// block the event loop and their event handle is what it waits for.

#include "platform/PlatformChannel.h"

#ifndef _WIN32
#error "windows/ is the implementation for Windows only"
#endif

#include "UserToken.h"
#include "WideText.h"

#include <algorithm>
#include <filesystem>
#include <sddl.h>
#include <windows.h>

namespace platform {

namespace {

constexpr DWORD kPipeBuffer = 4096;

// Every copy of one user derives the same pipe name from the name in the runtime folder.
std::wstring PipeName(const std::string& name) {
    return L"\\\\.\\pipe\\" + std::filesystem::path(Wide(name)).filename().wstring() + L"-" +
           Wide(ThisUserSid());
}

HANDLE NewEvent() {
    return CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

} // namespace

struct TChannelState {
    HANDLE Pipe = INVALID_HANDLE_VALUE;
    HANDLE ReadEvent = NewEvent();
    HANDLE WriteEvent = NewEvent();
    OVERLAPPED Reading{};
    bool ReadPending = false;
    bool Ended = false;
    char Buffer[kPipeBuffer];
    std::string Arrived; // read, not yet taken

    // Reads from the start, so that the read event tells when the first bytes came.
    explicit TChannelState(HANDLE pipe) : Pipe(pipe) { StartRead(); }
    TChannelState(const TChannelState&) = delete;
    TChannelState& operator=(const TChannelState&) = delete;
    ~TChannelState() {
        if (ReadPending) {
            // The read writes into this object until it is cancelled for good.
            DWORD ignored = 0;
            CancelIo(Pipe);
            GetOverlappedResult(Pipe, &Reading, &ignored, TRUE);
        }
        CloseHandle(Pipe);
        CloseHandle(ReadEvent);
        CloseHandle(WriteEvent);
    }

    // Starts the next read, whose end sets the read event.
    void StartRead() {
        Reading = {};
        Reading.hEvent = ReadEvent;
        ResetEvent(ReadEvent);
        if (ReadFile(Pipe, Buffer, sizeof Buffer, nullptr, &Reading) ||
            GetLastError() == ERROR_IO_PENDING) {
            ReadPending = true;
            return;
        }
        Ended = true;
        SetEvent(ReadEvent);
    }
};

struct TChannelServerState {
    std::wstring Name;
    HANDLE Pending = INVALID_HANDLE_VALUE; // the pipe instance waiting for the next client
    HANDLE Event = NewEvent();
    OVERLAPPED Connecting{};
    bool ClientWaiting = false; // connected before the wait for one began
    std::string Access;         // the security descriptor as text, for every new instance

    TChannelServerState() = default;
    TChannelServerState(const TChannelServerState&) = delete;
    TChannelServerState& operator=(const TChannelServerState&) = delete;
    ~TChannelServerState() {
        DropPending();
        CloseHandle(Event);
    }

    void DropPending() {
        if (Pending == INVALID_HANDLE_VALUE) {
            return;
        }
        if (!ClientWaiting) {
            DWORD ignored = 0;
            CancelIo(Pending);
            GetOverlappedResult(Pending, &Connecting, &ignored, TRUE);
        }
        CloseHandle(Pending);
        Pending = INVALID_HANDLE_VALUE;
    }

    // A new instance under the name that waits for a client; the first one also claims the
    // name, so that a pipe another program made first is never shared.
    bool Arm(bool first) {
        SECURITY_ATTRIBUTES attributes{sizeof attributes, nullptr, FALSE};
        // Full access for the user alone: no other user opens the pipe.
        if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(
                Wide(Access).c_str(), SDDL_REVISION_1, &attributes.lpSecurityDescriptor, nullptr)) {
            return false;
        }
        Pending = CreateNamedPipeW(
            Name.c_str(),
            PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | (first ? FILE_FLAG_FIRST_PIPE_INSTANCE : 0),
            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
            PIPE_UNLIMITED_INSTANCES, kPipeBuffer, kPipeBuffer, 0, &attributes);
        LocalFree(attributes.lpSecurityDescriptor);
        if (Pending == INVALID_HANDLE_VALUE) {
            return false;
        }
        Connecting = {};
        Connecting.hEvent = Event;
        ResetEvent(Event);
        const bool done = ConnectNamedPipe(Pending, &Connecting);
        const DWORD code = done ? ERROR_SUCCESS : GetLastError();
        // A client may come between making the instance and waiting for one.
        ClientWaiting = done || code == ERROR_PIPE_CONNECTED;
        if (ClientWaiting) {
            SetEvent(Event);
        } else if (code != ERROR_IO_PENDING) {
            CloseHandle(Pending);
            Pending = INVALID_HANDLE_VALUE;
            return false;
        }
        return true;
    }
};

TChannel::TChannel() = default;
TChannel::TChannel(std::unique_ptr<TChannelState> state) : state_(std::move(state)) {}
TChannel::~TChannel() = default;
TChannel::TChannel(TChannel&&) noexcept = default;
TChannel& TChannel::operator=(TChannel&&) noexcept = default;

bool WaitReady(TWaitable waitable, std::chrono::milliseconds wait) {
    return wait.count() > 0 &&
           WaitForSingleObject(
               reinterpret_cast<HANDLE>(waitable.Value),
               static_cast<DWORD>(std::min<long long>(wait.count(), INFINITE - 1))) != WAIT_TIMEOUT;
}

bool TChannel::SendAll(std::string_view bytes) {
    while (!bytes.empty()) {
        OVERLAPPED writing{};
        writing.hEvent = state_->WriteEvent;
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
        DWORD written = 0;
        if (!WriteFile(state_->Pipe, bytes.data(), chunk, nullptr, &writing) &&
            GetLastError() != ERROR_IO_PENDING) {
            return false;
        }
        if (!GetOverlappedResult(state_->Pipe, &writing, &written, TRUE) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

TChannel::TRead TChannel::ReadAvailable(std::string& into, std::size_t most) {
    TChannelState& state = *state_;
    if (state.Arrived.empty() && !state.Ended) {
        if (!state.ReadPending) {
            state.StartRead();
        }
        DWORD got = 0;
        if (state.ReadPending) {
            if (GetOverlappedResult(state.Pipe, &state.Reading, &got, FALSE)) {
                state.ReadPending = false;
                state.Arrived.assign(state.Buffer, got);
            } else if (GetLastError() == ERROR_IO_INCOMPLETE) {
                return TRead::Nothing;
            } else {
                state.ReadPending = false;
                state.Ended = true;
            }
        }
    }
    if (state.Arrived.empty()) {
        if (state.Ended) {
            return TRead::Ended;
        }
        state.StartRead();
        return TRead::Nothing;
    }
    const std::size_t taken = std::min(most, state.Arrived.size());
    into.append(state.Arrived, 0, taken);
    state.Arrived.erase(0, taken);
    // The event stays set while bytes wait here; otherwise the next read sets it.
    if (state.Arrived.empty()) {
        state.StartRead();
    } else {
        SetEvent(state.ReadEvent);
    }
    return TRead::Got;
}

TWaitable TChannel::Waitable() const {
    return {reinterpret_cast<std::intptr_t>(state_->ReadEvent)};
}

TChannelServer::TChannelServer() = default;

TChannelServer::~TChannelServer() {
    Close();
}

bool TChannelServer::Listen(const std::string& name) {
    Close();
    const std::string sid = ThisUserSid();
    if (sid.empty()) {
        return false;
    }
    auto state = std::make_unique<TChannelServerState>();
    state->Name = PipeName(name);
    state->Access = "D:P(A;;GA;;;" + sid + ")";
    if (!state->Arm(true)) {
        return false;
    }
    state_ = std::move(state);
    return true;
}

bool TChannelServer::IsListening() const {
    return state_ != nullptr;
}

TWaitable TChannelServer::Waitable() const {
    return {reinterpret_cast<std::intptr_t>(state_->Event)};
}

TChannel TChannelServer::Accept() {
    TChannelServerState& state = *state_;
    while (state.Pending != INVALID_HANDLE_VALUE &&
           WaitForSingleObject(state.Event, 0) == WAIT_OBJECT_0) {
        DWORD ignored = 0;
        const bool connected =
            state.ClientWaiting ||
            GetOverlappedResult(state.Pending, &state.Connecting, &ignored, FALSE);
        const HANDLE client = state.Pending;
        ULONG process = 0;
        const bool ours = connected && GetNamedPipeClientProcessId(client, &process) &&
                          ProcessIsThisUser(process);
        state.Pending = INVALID_HANDLE_VALUE;
        state.Arm(false);
        if (ours) {
            return TChannel(std::make_unique<TChannelState>(client));
        }
        DisconnectNamedPipe(client);
        CloseHandle(client);
    }
    return {};
}

void TChannelServer::Close() {
    // A pipe's name is gone with its last instance.
    state_.reset();
}

TConnectResult Connect(const std::string& name, std::chrono::steady_clock::time_point deadline,
                       TChannel& channel) {
    const std::wstring pipe = PipeName(name);
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (;;) {
        // As an identification only: the listener learns who connects, but cannot act as
        // this user.
        handle = CreateFileW(pipe.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                             FILE_FLAG_OVERLAPPED | SECURITY_SQOS_PRESENT | SECURITY_IDENTIFICATION,
                             nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            break;
        }
        const DWORD code = GetLastError();
        if (code == ERROR_FILE_NOT_FOUND) {
            return TConnectResult::NoListener;
        }
        if (code != ERROR_PIPE_BUSY) {
            return TConnectResult::Refused;
        }
        // Every instance is taken until the listener offers the next one.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return TConnectResult::TooLate;
        }
        if (!WaitNamedPipeW(pipe.c_str(), static_cast<DWORD>(std::min<long long>(
                                              left.count(), NMPWAIT_WAIT_FOREVER - 1))) &&
            GetLastError() == ERROR_SEM_TIMEOUT) {
            return TConnectResult::TooLate;
        }
    }
    ULONG process = 0;
    if (!GetNamedPipeServerProcessId(handle, &process) || !ProcessIsThisUser(process)) {
        CloseHandle(handle);
        return TConnectResult::Refused;
    }
    channel = TChannel(std::make_unique<TChannelState>(handle));
    return TConnectResult::Connected;
}

} // namespace platform
