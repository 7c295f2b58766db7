#include "SessionGuard.h"

#include "storage/RecoveryJournal.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"

#include <QSocketNotifier>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kWatchedSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};

// A save that was killed half-way is older than this; a younger temporary file may belong
// to a copy that is saving right now.
constexpr auto kStaleAfter = std::chrono::minutes(1);

int signalPipe[2] = {-1, -1};

extern "C" void WriteSignalToPipe(int signal) {
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &number, 1);
    errno = saved;
}

std::function<void()> displayLossSave;
std::thread::id guiThread;

void SaveWhenTheProcessEnds() {
    if (!displayLossSave || std::this_thread::get_id() != guiThread) {
        return;
    }
    const std::function<void()> save = std::move(displayLossSave);
    displayLossSave = nullptr;
    save();
    std::fflush(nullptr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace

TSignalWatcher::TSignalWatcher(QObject* parent) : QObject(parent) {
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        std::perror("zephcalc: pipe2");
        return;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &TSignalWatcher::ReadSignals);
    struct sigaction action {};
    action.sa_handler = WriteSignalToPipe;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kWatchedSignals) {
        sigaction(signal, &action, nullptr);
    }
}

TSignalWatcher::~TSignalWatcher() {
    if (!notifier_) {
        return;
    }
    for (const int signal : kWatchedSignals) {
        std::signal(signal, SIG_DFL);
    }
    notifier_.reset();
    close(signalPipe[0]);
    close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TSignalWatcher::ReadSignals() {
    unsigned char number = 0;
    while (read(signalPipe[0], &number, 1) == 1) {
        if (OnSignal) {
            OnSignal(number);
        }
    }
}

TDisplayLossGuard::TDisplayLossGuard(std::function<void()> save) {
    [[maybe_unused]] static const int registered = std::atexit(SaveWhenTheProcessEnds);
    guiThread = std::this_thread::get_id();
    displayLossSave = std::move(save);
}

TDisplayLossGuard::~TDisplayLossGuard() {
    displayLossSave = nullptr;
}

std::unique_ptr<TRecoveryJournal> StartRecoveryJournal() {
    const std::string journals = GetStorageFolder(sfAppTemp);
    const std::string lists = GetStorageFolder(sfLists);
    for (const std::string& folder : {GetStorageFolder(sfSettings), lists, journals}) {
        if (!folder.empty()) {
            RemoveStaleTemporaryFiles(folder, kStaleAfter);
        }
    }
    if (!journals.empty()) {
        std::string left;
        for (const TRecoveredJournal& recovered : RecoverAbandonedJournals(journals, lists)) {
            if (!recovered.Error.empty()) {
                std::fprintf(stderr,
                             "zephcalc: Die Rechnungen von %s konnten nicht als Liste "
                             "gespeichert werden: %s\n",
                             recovered.JournalPath.c_str(), recovered.Error.c_str());
            }
            if (recovered.Left != TJournalLeft::No) {
                left += left.empty() ? " " : ", ";
                left += recovered.JournalPath;
                left += recovered.Left == TJournalLeft::NotOwned
                            ? " (geh\u00f6rt einem anderen Benutzer)"
                            : " (keine gew\u00f6hnliche Datei)";
            }
        }
        if (!left.empty()) {
            std::fprintf(stderr, "zephcalc: Nicht als Liste \u00fcbernommen:%s\n", left.c_str());
        }
    }
    // Without a journal now, it is tried again as the calculations come; the window tells
    // the user.
    auto journal =
        std::make_unique<TRecoveryJournal>([] { return GetStorageFolder(sfAppTemp); }, LocalNow());
    if (journal->StartFailure()) {
        std::fprintf(stderr, "zephcalc: %s\n", journal->StartFailure()->what());
    }
    return journal;
}
