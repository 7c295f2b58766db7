/*
 * Ties the ends of a run that bypass the close button to the save code. Signal requests are
 * drained on the GUI thread through a ready notifier. An atexit hook runs the guard's save once on
 * the GUI thread and then ends the process. The start cleans stale temporaries, recovers abandoned
 * journals and opens a new one.
 */
#include "SessionGuard.h"

#include "ReadyNotifier.h"
#include "storage/RecoveryJournal.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// A save that was killed half-way is older than this; a younger temporary file may belong
// to a copy that is saving right now.
constexpr auto kStaleAfter = std::chrono::minutes(1);

// Shared between the guard and the atexit hook; the hook compares against guiThread, so an exit()
// from another thread saves nothing.
std::function<void()> displayLossSave;
std::thread::id guiThread;

void SaveWhenTheProcessEnds() {
    if (!displayLossSave || std::this_thread::get_id() != guiThread) {
        return;
    }
    // The callback is cleared before it runs, so it runs at most once.
    const std::function<void()> save = std::move(displayLossSave);
    displayLossSave = nullptr;
    save();
    std::fflush(nullptr);
    // _Exit skips the remaining atexit handlers and static destructors, whose libraries may need
    // the lost display.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

TSignalWatcher::TSignalWatcher() {
    if (requests_.IsWatching()) {
        notifier_ =
            std::make_unique<TReadyNotifier>(requests_.Waitable(), [this] { ReadSignals(); });
    }
}

TSignalWatcher::~TSignalWatcher() = default;

void TSignalWatcher::ReadSignals() {
    for (const int request : requests_.TakeRequests()) {
        if (OnSignal) {
            OnSignal(request);
        }
    }
}

TDisplayLossGuard::TDisplayLossGuard(std::function<void()> save) {
    // The static makes the hook register only once, however many guards are made.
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
    // Settings, lists and journal folders lose temporaries older than kStaleAfter before recovery;
    // empty folder names are skipped.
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
                // All journals left behind go into one line, as in " a (…), b (…)": a space before
                // the first entry and a comma before each later one.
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
