#pragma once
// The running session's calculations on the disk as they happen, so that a crash, a kill or
// a power cut costs none of them. Every line that reaches the calculation log is appended to
// a file of the user's data folders; a thread of its own writes it and flushes it to the disk
// within a second, so a calculation never waits for the disk. An orderly close removes the
// file once the session log is written. At the next start, a file whose program no longer
// runs becomes that run's session log.
//
// Writing a session log and removing the journal cannot be one operation of the file
// system, so the journal is told the log's name and a fingerprint of its content before the
// log gets its name: a journal whose log exists is only removed at the next start, never
// saved a second time.
//
// A journal is named after its run's start and process, "yyyy-mm-dd__hh-mm-ss_<pid>.recovery",
// holds one line per calculation, oldest first, each ended by CR LF, and is locked
// for as long as its program runs: a lock that can be taken tells that the program is gone,
// also after its process number was given to another program. The note of a session log is
// a line that starts with a NUL byte, which no calculation holds.

#include "SessionLogName.h"
#include "StorageFiles.h"
#include "base/AnsiString.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

inline constexpr char kRecoveryExtension[] = ".recovery";

// The moments of saving a session log and removing its journal, in their order.
enum class TRetireMoment {
    LogWritten,     // the log is on the disk under a temporary name
    JournalNoted,   // the journal names the log and its fingerprint
    LogNamed,       // the log has its name
    JournalRemoved, // the journal is gone
};

// Called at each moment when set: tests end the process there, as a crash would.
extern void (*RetireMomentHook)(TRetireMoment moment);

class TRecoveryJournal {
public:
    // Creates and locks the journal of a run started at `start` in the folder `folder` gives
    // (as GetStorageFolder gives it; empty when there is none). When that fails, StartFailure
    // tells why and the lines are kept in memory: with each new line, at most once a second,
    // the journal is tried again, and once it exists it gets every line made so far.
    TRecoveryJournal(std::function<std::string()> folder, const TLocalDateTime& start);
    TRecoveryJournal(const std::string& folder, const TLocalDateTime& start);
    // Writes what is still pending and closes the file; the file stays for the next start.
    ~TRecoveryJournal();
    TRecoveryJournal(const TRecoveryJournal&) = delete;
    TRecoveryJournal& operator=(const TRecoveryJournal&) = delete;

    // Why the journal could not be created at the start; nothing when it was.
    const std::optional<EStorageError>& StartFailure() const { return startFailure_; }

    // Queues a log line; it is on the disk within a second. Never waits for the disk.
    void Append(const AnsiString& line);

    // Waits until every line appended so far is on the disk, or until writing has failed.
    // True when they are.
    bool Flush();

    // Saves the lines as the session log of a run closed at `time` in `folder` (as
    // SaveSessionLog does) and removes the journal, so that no crash in between leaves both
    // for the next start. Returns the log's path. When saving fails, the journal keeps every
    // line for the next start and EStorageError is thrown. Later lines are dropped.
    std::string SaveSessionLogAndRetire(const std::string& folder, const TLocalDateTime& time,
                                        const std::vector<AnsiString>& lines);

    // Removes the file: nothing of the run is to be kept. Later lines are dropped.
    void Discard();

    // The journal's path; empty while it could not be created.
    std::string Path() const;

private:
    // Creates the journal in the folder it asks for (given back in `folder`); 0 or the
    // error number.
    int TryCreate(std::string& folder);
    void Run();
    void StopWriter();

    std::function<std::string()> folder_;
    std::string name_;
    std::optional<EStorageError> startFailure_;
    mutable std::mutex mutex_;
    std::string path_;
    platform::TFile file_ = platform::kNoFile;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::string pending_;
    std::uint64_t appended_ = 0; // lines queued so far
    std::uint64_t durable_ = 0;  // lines known to be on the disk
    bool failing_ = false;       // the last write or flush failed; retried every second
    bool stop_ = false;
    bool discarded_ = false;
    std::chrono::steady_clock::time_point lastCreation_; // the last attempt to create it
    std::thread writer_;
};

// The session log that a run's close would have written from its journal: the complete
// lines, newest first, then the empty line the log starts with. A line that was cut off (no
// line end) or damaged (NUL bytes, as a power cut can leave) is left out, and so are the
// notes of a session log.
std::vector<AnsiString> SessionLogFromJournal(std::string_view journal);

// Why a file named like a journal was left alone.
enum class TJournalLeft {
    No,         // it was taken
    NotRegular, // a pipe, a folder, a link, ...
    NotOwned,   // it belongs to another user
};

struct TRecoveredJournal {
    std::string JournalPath;
    std::string SessionLogPath; // empty when saving failed, the log had been saved before or
                                // the journal was left
    std::string Error;          // why saving failed; the journal is kept for the next start
    TJournalLeft Left = TJournalLeft::No;
};

// Turns every journal in `journalFolder` whose program no longer runs into that run's
// session log in `listsFolder`, named after the run's start (a number is added when the
// name is taken), and removes the journal once its log is on the disk. A journal whose log
// a close or an earlier start already saved is only removed. Journals of running copies are
// left alone silently; files that are no regular files of the user are left and reported.
// Nothing blocks on a pipe. Never throws for a single journal: its failure is reported.
std::vector<TRecoveredJournal> RecoverAbandonedJournals(const std::string& journalFolder,
                                                        const std::string& listsFolder);
