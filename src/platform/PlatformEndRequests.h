#pragma once
// The requests to end the program that come from outside its windows: on POSIX systems the
// termination signals (logout, shutdown, Ctrl+C in a terminal: SIGTERM, SIGHUP, SIGINT,
// SIGQUIT); on Windows the events of the console the program was started from (Ctrl+C,
// Ctrl+Break, closing the console, and logoff or shutdown where a console sees them). The
// end of the session that reaches the windows is the window system's business.

#include "platform/PlatformWaitable.h"

#include <vector>

namespace platform {

// While it lives, the requests are not acted on by the system but kept until TakeRequests.
// One at a time per process.
class TEndRequests {
public:
    TEndRequests();
    ~TEndRequests();
    TEndRequests(const TEndRequests&) = delete;
    TEndRequests& operator=(const TEndRequests&) = delete;

    // False when the requests could not be caught; the system then acts on them as usual.
    bool IsWatching() const { return watching_; }
    // Ready when a request came.
    TWaitable Waitable() const;
    // The requests that came since the last call, oldest first: the signal's number on POSIX
    // systems, the console event's on Windows.
    std::vector<int> TakeRequests();

private:
    bool watching_ = false;
};

} // namespace platform
