// The console's requests to end the program on Windows. The system calls the handler on a
// thread of its own; the handler notes the event and sets an event handle for the event loop.
// For the close of the console, logoff and shutdown the system ends the process as soon as
// the handler returns, so the handler then waits: the program's close ends the process
// itself, and the system's time limit ends the wait otherwise.

#include "platform/PlatformEndRequests.h"

#ifndef _WIN32
#error "windows/ is the implementation for Windows only"
#endif

#include <mutex>
#include <utility>
#include <windows.h>

namespace platform {

namespace {

HANDLE requestEvent = nullptr;
std::mutex requestsLock;
std::vector<int> pendingRequests;

BOOL WINAPI NoteRequest(DWORD type) {
    {
        const std::lock_guard<std::mutex> guard(requestsLock);
        pendingRequests.push_back(static_cast<int>(type));
    }
    SetEvent(requestEvent);
    if (type == CTRL_CLOSE_EVENT || type == CTRL_LOGOFF_EVENT || type == CTRL_SHUTDOWN_EVENT) {
        Sleep(INFINITE);
    }
    return TRUE;
}

} // namespace

TEndRequests::TEndRequests() {
    requestEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (requestEvent == nullptr) {
        return;
    }
    if (!SetConsoleCtrlHandler(NoteRequest, TRUE)) {
        CloseHandle(requestEvent);
        requestEvent = nullptr;
        return;
    }
    watching_ = true;
}

TEndRequests::~TEndRequests() {
    if (!watching_) {
        return;
    }
    SetConsoleCtrlHandler(NoteRequest, FALSE);
    CloseHandle(requestEvent);
    requestEvent = nullptr;
}

TWaitable TEndRequests::Waitable() const {
    return {reinterpret_cast<std::intptr_t>(requestEvent)};
}

std::vector<int> TEndRequests::TakeRequests() {
    const std::lock_guard<std::mutex> guard(requestsLock);
    ResetEvent(requestEvent);
    return std::exchange(pendingRequests, {});
}

} // namespace platform
