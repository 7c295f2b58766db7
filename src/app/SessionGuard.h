#pragma once
// What keeps a day's work when the program is not closed by its close button: termination
// signals (logout, shutdown, Ctrl+C in a terminal) run the same close, the loss of the display
// still writes the files, and the journal of the running session is recovered at the next
// start after a crash or a kill.

#include "platform/PlatformEndRequests.h"

#include <functional>
#include <memory>

class TReadyNotifier;
class TRecoveryJournal;

// Turns the requests to end the program from outside its windows (termination signals,
// Ctrl+C in a terminal) into a call of OnSignal on the GUI thread. The system's handler only
// notes the request; everything else happens when the event loop takes it.
class TSignalWatcher {
public:
    TSignalWatcher();
    ~TSignalWatcher();
    TSignalWatcher(const TSignalWatcher&) = delete;
    TSignalWatcher& operator=(const TSignalWatcher&) = delete;

    std::function<void(int signal)> OnSignal;

private:
    void ReadSignals();

    platform::TEndRequests requests_;
    std::unique_ptr<TReadyNotifier> notifier_;
};

// While it lives, an end of the process through exit() on the GUI thread, which is how Qt
// ends a program whose X server went away, first runs `save`; the process then ends at once
// with exit code 1, without tearing down libraries whose display is gone.
class TDisplayLossGuard {
public:
    explicit TDisplayLossGuard(std::function<void()> save);
    ~TDisplayLossGuard();
    TDisplayLossGuard(const TDisplayLossGuard&) = delete;
    TDisplayLossGuard& operator=(const TDisplayLossGuard&) = delete;
};

// Turns the journals of earlier runs that ended without a close into session logs, removes
// what killed saves left behind, and opens this run's journal. Nothing here stops or blocks
// the start: problems are reported on standard error (journals of other users and files
// that are no journals in one line), and a journal that cannot be created is tried again
// later (its StartFailure tells the window).
std::unique_ptr<TRecoveryJournal> StartRecoveryJournal();
