#include "RecoveryJournal.h"

#include "CalculationLogFile.h"
#include "HistoryFile.h"
#include "platform/PlatformSystem.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr auto kRetryInterval = std::chrono::seconds(1);

using platform::kNoFile;
using platform::TFile;

std::string JournalName(const TLocalDateTime& start) {
    return SessionLogStem(start) + "_" + std::to_string(platform::ProcessId()) + kRecoveryExtension;
}

bool IsJournalName(const std::string& name) {
    constexpr std::size_t extension = sizeof kRecoveryExtension - 1;
    return name.size() > extension &&
           name.compare(name.size() - extension, extension, kRecoveryExtension) == 0 &&
           ParseSessionLogStem(name).has_value();
}

void Notify(TRetireMoment moment) {
    if (RetireMomentHook != nullptr) {
        RetireMomentHook(moment);
    }
}

// FNV-1a: tells a log apart from another one of the same name and length.
std::uint64_t Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char byte : bytes) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3ULL;
    }
    return hash;
}

// The note that the session log `bytes` is about to be named `name`: a line that starts
// with NUL, "<name>\t<length>\t<fingerprint>".
std::string LogNote(const std::string& name, std::string_view bytes) {
    char numbers[48];
    std::snprintf(numbers, sizeof numbers, "\t%zu\t%016llx", bytes.size(),
                  static_cast<unsigned long long>(Fingerprint(bytes)));
    return std::string(1, '\0') + name + numbers + "\r\n";
}

// Writes the note durably before the log may get its name. A journal that cannot take it
// costs at worst a second log of the same run, never a lost one.
void NoteLog(TFile journal, std::string pending, const std::string& path, std::string_view bytes) {
    Notify(TRetireMoment::LogWritten);
    if (journal != kNoFile) {
        pending += LogNote(fs::path(path).filename().string(), bytes);
        if (platform::WriteAll(journal, pending) == pending.size()) {
            platform::SyncData(journal);
        }
    }
    Notify(TRetireMoment::JournalNoted);
}

// Whether the log a note names is in `listsFolder` with the noted length and fingerprint.
bool NotedLogExists(const std::string& listsFolder, std::string_view note) {
    const std::size_t lengthTab = note.find('\t');
    const std::size_t hashTab = note.find('\t', lengthTab + 1);
    if (lengthTab == std::string_view::npos || hashTab == std::string_view::npos ||
        lengthTab == 0) {
        return false;
    }
    const std::string name(note.substr(0, lengthTab));
    if (name.find('/') != std::string::npos || name == "." || name == "..") {
        return false;
    }
    const platform::TOpenedFile log = platform::OpenRegularFile(
        listsFolder + name, platform::TFileAccess::Read, TOpenRule::OwnFile);
    if (log.Check != TFileCheck::Opened) {
        return false;
    }
    const std::string bytes = platform::ReadAll(log.File);
    platform::CloseFile(log.File);
    // The note as it would be written for this log: NUL, the note, CR LF.
    const std::string expected = LogNote(name, bytes);
    return expected.size() == note.size() + 3 &&
           std::string_view(expected).substr(1, note.size()) == note;
}

// Whether any note of the journal names a log that is on the disk.
bool AnyNotedLogExists(const std::string& listsFolder, std::string_view journal) {
    for (std::size_t start = 0; start < journal.size();) {
        const std::size_t end = journal.find("\r\n", start);
        if (end == std::string_view::npos) {
            return false;
        }
        if (journal[start] == '\0' &&
            NotedLogExists(listsFolder, journal.substr(start + 1, end - start - 1))) {
            return true;
        }
        start = end + 2;
    }
    return false;
}

struct TAbandoned {
    TFile File = kNoFile;
    TJournalLeft Left = TJournalLeft::No;
};

// The journal at `path`, opened and locked, when its program no longer runs; no file while
// it runs, when another start has just recovered it, or when it is no regular file of the
// user (then Left says so). Nothing here waits: a pipe is neither opened for good nor read.
TAbandoned LockAbandoned(const std::string& path) {
    platform::TOpenedFile opened =
        platform::OpenRegularFile(path, platform::TFileAccess::ReadWrite, TOpenRule::OwnFile);
    if (opened.Check == TFileCheck::Failed && (opened.Error == EACCES || opened.Error == EROFS)) {
        // Still recovered, only without the note that prevents a second log after a crash.
        opened = platform::OpenRegularFile(path, platform::TFileAccess::Read, TOpenRule::OwnFile);
    }
    switch (opened.Check) {
    case TFileCheck::Opened:
        break;
    case TFileCheck::NotRegular:
        return {kNoFile, TJournalLeft::NotRegular};
    case TFileCheck::NotOwned:
        return {kNoFile, TJournalLeft::NotOwned};
    default:
        return {};
    }
    const TFile file = opened.File;
    // The lock is only worth something while the name still leads to the file that was
    // locked: a start that recovered it before removed the name.
    if (!platform::LockExclusive(file, false) || !platform::IsSameFile(file, path)) {
        platform::CloseFile(file);
        return {};
    }
    return {file};
}

// Creates the journal `path`, locked; kNoFile with errno set on failure.
TFile CreateLocked(const std::string& path) {
    // Created under a temporary name that no recovery looks at.
    std::string temporary;
    const TFile file =
        CreateTemporaryFileNextTo(path, platform::TNewFile::PrivateAppend, temporary);
    if (file == kNoFile) {
        if (errno == 0) {
            errno = EIO;
        }
        return kNoFile;
    }
    // Locked before it carries its name, so no other start takes it for abandoned.
    if (!platform::LockExclusive(file, true) || !platform::MoveReplacing(temporary, path)) {
        const int error = errno;
        platform::RemoveFile(temporary);
        platform::CloseFile(file);
        errno = error;
        return kNoFile;
    }
    return file;
}

} // namespace

void (*RetireMomentHook)(TRetireMoment moment) = nullptr;

TRecoveryJournal::TRecoveryJournal(std::function<std::string()> folder, const TLocalDateTime& start)
    : folder_(std::move(folder)), name_(JournalName(start)) {
    std::string folderNow;
    if (const int error = TryCreate(folderNow); error != 0) {
        startFailure_ =
            folderNow.empty()
                ? EStorageError(name_, "der Ordner der Sicherung ist nicht verf\u00fcgbar")
                : EStorageError(folderNow + name_, SystemReason(error));
    }
    writer_ = std::thread([this] { Run(); });
    // The writer is background work woken at every calculation: its wake-up must never
    // interrupt the window's thread on a busy core in the middle of showing the result.
    platform::MakeBackgroundThread(writer_);
}

TRecoveryJournal::TRecoveryJournal(const std::string& folder, const TLocalDateTime& start)
    : TRecoveryJournal([folder] { return folder; }, start) {}

TRecoveryJournal::~TRecoveryJournal() {
    StopWriter();
    if (file_ != kNoFile) {
        platform::CloseFile(file_);
    }
}

int TRecoveryJournal::TryCreate(std::string& folder) {
    lastCreation_ = std::chrono::steady_clock::now();
    folder = folder_();
    if (folder.empty()) {
        return ENOENT;
    }
    const std::string path = folder + name_;
    const TFile file = CreateLocked(path);
    if (file == kNoFile) {
        return errno;
    }
    const std::lock_guard lock(mutex_);
    file_ = file;
    path_ = path;
    return 0;
}

std::string TRecoveryJournal::Path() const {
    const std::lock_guard lock(mutex_);
    return path_;
}

void TRecoveryJournal::StopWriter() {
    if (!writer_.joinable()) {
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

void TRecoveryJournal::Append(const AnsiString& line) {
    {
        const std::lock_guard lock(mutex_);
        if (discarded_) {
            return;
        }
        pending_ += line;
        pending_ += "\r\n";
        ++appended_;
    }
    wake_.notify_one();
}

bool TRecoveryJournal::Flush() {
    std::unique_lock lock(mutex_);
    const std::uint64_t target = appended_;
    written_.wait(lock, [&] { return durable_ >= target || failing_ || stop_; });
    return durable_ >= target;
}

std::string TRecoveryJournal::SaveSessionLogAndRetire(const std::string& folder,
                                                      const TLocalDateTime& time,
                                                      const std::vector<AnsiString>& lines) {
    StopWriter();
    // The writer has ended: what it left pending goes with the note, in one write.
    std::string pending = std::exchange(pending_, {});
    const std::string bytes = EncodeTextLines(lines);
    std::string written;
    try {
        written = SaveNewFileAtomically(folder, SessionLogStem(time), kSessionLogExtension, bytes,
                                        [&](const std::string& path) {
                                            NoteLog(file_, std::exchange(pending, {}), path, bytes);
                                        });
    } catch (const EStorageError&) {
        if (file_ != kNoFile) {
            platform::WriteAll(file_, pending);
            platform::SyncData(file_);
        }
        const std::lock_guard lock(mutex_);
        discarded_ = true;
        throw;
    }
    Notify(TRetireMoment::LogNamed);
    Discard();
    Notify(TRetireMoment::JournalRemoved);
    return written;
}

void TRecoveryJournal::Discard() {
    {
        const std::lock_guard lock(mutex_);
        discarded_ = true;
        stop_ = true;
        pending_.clear();
    }
    StopWriter();
    if (file_ != kNoFile) {
        // Removed while still locked: no other start can take it for abandoned in between.
        platform::RemoveFile(path_);
        platform::CloseFile(file_);
        file_ = kNoFile;
    }
}

void TRecoveryJournal::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        if (pending_.empty()) {
            if (stop_) {
                return;
            }
            wake_.wait(lock);
            continue;
        }
        if (file_ == kNoFile) {
            // No journal yet: tried again for new lines, at most once a second.
            if (stop_) {
                return;
            }
            const auto due = lastCreation_ + kRetryInterval;
            if (std::chrono::steady_clock::now() < due) {
                wake_.wait_until(lock, due, [this] { return stop_; });
                continue;
            }
            const std::uint64_t lines = appended_;
            lock.unlock();
            std::string folder;
            const bool created = TryCreate(folder) == 0;
            lock.lock();
            if (!created) {
                failing_ = true;
                written_.notify_all();
                wake_.wait(lock, [&] { return stop_ || appended_ != lines; });
                continue;
            }
        }
        std::string batch;
        batch.swap(pending_);
        const std::uint64_t lines = appended_;
        lock.unlock();
        const std::size_t done = platform::WriteAll(file_, batch);
        const bool durable = done == batch.size() && platform::SyncData(file_);
        lock.lock();
        if (durable) {
            durable_ = lines;
            failing_ = false;
        } else {
            // A full disk may free up again: what did not reach the file is tried again.
            pending_.insert(0, batch, done);
            failing_ = true;
        }
        written_.notify_all();
        if (!durable) {
            if (stop_) {
                return;
            }
            wake_.wait_for(lock, kRetryInterval, [this] { return stop_; });
        }
    }
}

std::vector<AnsiString> SessionLogFromJournal(std::string_view journal) {
    std::vector<AnsiString> lines;
    std::size_t start = 0;
    for (std::size_t end = journal.find('\n'); end != std::string_view::npos;
         start = end + 1, end = journal.find('\n', start)) {
        std::string_view line = journal.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (!line.empty() && line.find('\0') == std::string_view::npos) {
            lines.emplace_back(line);
        }
    }
    std::reverse(lines.begin(), lines.end());
    lines.emplace_back();
    return lines;
}

std::vector<TRecoveredJournal> RecoverAbandonedJournals(const std::string& journalFolder,
                                                        const std::string& listsFolder) {
    std::vector<TRecoveredJournal> recovered;
    std::error_code error;
    for (fs::directory_iterator entry(journalFolder.empty() ? "." : journalFolder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!IsJournalName(name)) {
            continue;
        }
        const std::string path = journalFolder + name;
        const TAbandoned abandoned = LockAbandoned(path);
        if (abandoned.Left != TJournalLeft::No) {
            recovered.push_back({path, {}, {}, abandoned.Left});
            continue;
        }
        if (abandoned.File == kNoFile) {
            continue;
        }
        TRecoveredJournal result{path, {}, {}, TJournalLeft::No};
        const std::string journal = platform::ReadAll(abandoned.File);
        try {
            if (!AnyNotedLogExists(listsFolder, journal)) {
                const std::string bytes = EncodeTextLines(SessionLogFromJournal(journal));
                result.SessionLogPath =
                    SaveNewFileAtomically(listsFolder, SessionLogStem(*ParseSessionLogStem(name)),
                                          kSessionLogExtension, bytes, [&](const std::string& log) {
                                              NoteLog(abandoned.File, {}, log, bytes);
                                          });
                Notify(TRetireMoment::LogNamed);
            }
            platform::RemoveFile(path);
            Notify(TRetireMoment::JournalRemoved);
        } catch (const EStorageError& failure) {
            result.Error = failure.what();
        }
        platform::CloseFile(abandoned.File);
        recovered.push_back(std::move(result));
    }
    return recovered;
}
