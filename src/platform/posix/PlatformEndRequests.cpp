// The termination signals on POSIX systems: the handler only writes the signal's number into
// a pipe, which the event loop reads.

#include "platform/PlatformEndRequests.h"

#ifndef __unix__
#error "posix/ is the implementation for POSIX systems only"
#endif

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kWatchedSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

int signalPipe[2] = {-1, -1};

extern "C" void WriteSignalToPipe(int signal) {
    // The handler can interrupt code that is about to read errno, so the value is restored after
    // write; a failed write (full pipe) just drops that request rather than blocking inside the
    // handler.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &number, 1);
    errno = saved;
}

} // namespace

// Routes the four signals of kWatchedSignals into the pipe; when the pipe cannot be made, no
// handler is installed and watching_ stays false, so the signals keep their default action.
TEndRequests::TEndRequests() {
    // O_NONBLOCK on both ends keeps the handler from blocking and lets TakeRequests stop at an
    // empty pipe.
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("zephcalc: pipe2");
        return;
    }
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kWatchedSignals) {
        sigaction(signal, &action, nullptr);
    }
    watching_ = true;
}

TEndRequests::~TEndRequests() {
    if (!watching_) {
        return;
    }
    // The default actions return before the pipe closes, so no handler writes into a closed
    // descriptor.
    for (const int signal : kWatchedSignals) {
        std::signal(signal, SIG_DFL);
    }
    close(signalPipe[0]);
    close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

TWaitable TEndRequests::Waitable() const {
    return {signalPipe[0]};
}

std::vector<int> TEndRequests::TakeRequests() {
    std::vector<int> requests;
    unsigned char number = 0;
    // Ends on end of file or on EAGAIN once the non-blocking pipe is empty.
    while (read(signalPipe[0], &number, 1) == 1) {
        requests.push_back(number);
    }
    return requests;
}

} // namespace platform
