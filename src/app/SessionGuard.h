#pragma once
// What keeps a day's work when the program is not closed by its close button: termination
// signals (logout, shutdown, Ctrl+C in a terminal) run the same close, the loss of the display
// still writes the files, and the journal of the running session is recovered at the next
// start after a crash or a kill.

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;
class TRecoveryJournal;

// Turns SIGTERM, SIGHUP, SIGINT and SIGQUIT into a call of OnSignal on the GUI thread. The
// signal handler only writes the signal's number into a pipe; everything else happens when
// the event loop reads it.
class TSignalWatcher : public QObject {
    Q_OBJECT

public:
    explicit TSignalWatcher(QObject* parent = nullptr);
    ~TSignalWatcher() override;

    std::function<void(int signal)> OnSignal;

private:
    void ReadSignals();

    std::unique_ptr<QSocketNotifier> notifier_;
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
