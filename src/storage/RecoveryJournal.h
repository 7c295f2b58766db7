#pragma once
// The running session's calculations on the disk as they happen, so that a crash, a kill or
// a power cut costs none of them. Every line that reaches the calculation log is appended to
// a file of the user's data folders; a thread of its own writes it and flushes it to the disk
// within a second, so a calculation never waits for the disk. An orderly close removes the
// file once the session log is written. At the next start, a file whose program no longer
// runs becomes that run's session log.
//
// A journal is named after its run's start and process, "yyyy-mm-dd__hh-mm-ss_<pid>.recovery",
// holds one line per calculation, oldest first, each ended by CR LF, and is locked (flock)
// for as long as its program runs: a lock that can be taken tells that the program is gone,
// also after its process number was given to another program.

#include "SessionLogName.h"
#include "base/AnsiString.h"

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

inline constexpr char kRecoveryExtension[] = ".recovery";

class TRecoveryJournal {
public:
    // Creates and locks the journal of a run started at `start` in `folder` (a folder as
    // GetStorageFolder gives it). Throws EStorageError when it cannot be created.
    TRecoveryJournal(const std::string& folder, const TLocalDateTime& start);
    // Writes what is still pending and closes the file; the file stays for the next start.
    ~TRecoveryJournal();
    TRecoveryJournal(const TRecoveryJournal&) = delete;
    TRecoveryJournal& operator=(const TRecoveryJournal&) = delete;

    // Queues a log line; it is on the disk within a second. Never waits for the disk.
    void Append(const AnsiString& line);

    // Waits until every line appended so far is on the disk, or until writing has failed.
    // True when they are.
    bool Flush();

    // Removes the file: the session log holds the lines now. Later lines are dropped.
    void Discard();

    const std::string& Path() const { return path_; }

private:
    void Run();

    std::string path_;
    int file_ = -1;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable written_;
    std::string pending_;
    std::uint64_t appended_ = 0; // lines queued so far
    std::uint64_t durable_ = 0;  // lines known to be on the disk
    bool failing_ = false;       // the last write or flush failed; retried every second
    bool stop_ = false;
    bool discarded_ = false;
    std::thread writer_;
};

// The session log that a run's close would have written from its journal: the complete
// lines, newest first, then the empty line the log starts with. A line that was cut off (no
// line end) or damaged (NUL bytes, as a power cut can leave) is left out.
std::vector<AnsiString> SessionLogFromJournal(std::string_view journal);

struct TRecoveredJournal {
    std::string JournalPath;
    std::string SessionLogPath; // empty when saving failed
    std::string Error;          // why saving failed; the journal is kept for the next start
};

// Turns every journal in `journalFolder` whose program no longer runs into that run's
// session log in `listsFolder`, named after the run's start (a number is added when the
// name is taken), and removes the journal once its log is on the disk. Journals of running
// copies are left alone. Never throws for a single journal: its failure is reported.
std::vector<TRecoveredJournal> RecoverAbandonedJournals(const std::string& journalFolder,
                                                        const std::string& listsFolder);
