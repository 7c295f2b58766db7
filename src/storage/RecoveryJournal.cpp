#include "RecoveryJournal.h"

#include "CalculationLogFile.h"
#include "StorageFiles.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <pthread.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr auto kRetryInterval = std::chrono::seconds(1);

// How many bytes of `bytes` reached the file before an error.
std::size_t WriteAll(int file, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(file, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}

std::string ReadAll(int file) {
    std::string bytes;
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t got = read(file, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return bytes;
        }
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
}

std::string JournalName(const TLocalDateTime& start) {
    return SessionLogStem(start) + "_" + std::to_string(getpid()) + kRecoveryExtension;
}

bool IsJournalName(const std::string& name) {
    constexpr std::size_t extension = sizeof kRecoveryExtension - 1;
    return name.size() > extension &&
           name.compare(name.size() - extension, extension, kRecoveryExtension) == 0 &&
           ParseSessionLogStem(name).has_value();
}

// The journal at `path`, opened and locked, when its program no longer runs; -1 while it
// runs, or when another start has just recovered it.
int LockAbandoned(const std::string& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (file < 0) {
        return -1;
    }
    struct stat opened {};
    struct stat named {};
    // The lock is only worth something while the name still leads to the file that was
    // locked: a start that recovered it before removed the name.
    if (flock(file, LOCK_EX | LOCK_NB) != 0 || fstat(file, &opened) != 0 ||
        stat(path.c_str(), &named) != 0 || opened.st_dev != named.st_dev ||
        opened.st_ino != named.st_ino || !S_ISREG(opened.st_mode)) {
        close(file);
        return -1;
    }
    return file;
}

} // namespace

TRecoveryJournal::TRecoveryJournal(const std::string& folder, const TLocalDateTime& start) {
    const std::string name = JournalName(start);
    path_ = folder + name;
    // Created under a temporary name that no recovery looks at.
    std::string temporary;
    file_ = CreateTemporaryFileNextTo(path_, O_WRONLY | O_APPEND, 0600, temporary);
    if (file_ < 0) {
        throw EStorageError(path_, SystemReason(errno != 0 ? errno : EIO));
    }
    // Locked before it carries its name, so no other start takes it for abandoned.
    if (flock(file_, LOCK_EX) != 0 || rename(temporary.c_str(), path_.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        close(file_);
        throw EStorageError(path_, SystemReason(error));
    }
    writer_ = std::thread([this] { Run(); });
    // The writer is background work woken at every calculation. As a batch thread it still
    // gets its fair share of the processor, but its wake-up never interrupts the window's
    // thread on a busy core in the middle of showing the result.
    const sched_param batch{};
    pthread_setschedparam(writer_.native_handle(), SCHED_BATCH, &batch);
}

TRecoveryJournal::~TRecoveryJournal() {
    if (writer_.joinable()) {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        writer_.join();
    }
    if (file_ >= 0) {
        close(file_);
    }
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

void TRecoveryJournal::Discard() {
    {
        const std::lock_guard lock(mutex_);
        discarded_ = true;
        stop_ = true;
        pending_.clear();
    }
    wake_.notify_all();
    if (writer_.joinable()) {
        writer_.join();
    }
    // Removed while still locked: no other start can take it for abandoned in between.
    unlink(path_.c_str());
    close(file_);
    file_ = -1;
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
        std::string batch;
        batch.swap(pending_);
        const std::uint64_t lines = appended_;
        lock.unlock();
        const std::size_t done = WriteAll(file_, batch);
        const bool durable = done == batch.size() && fdatasync(file_) == 0;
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
        const int file = LockAbandoned(path);
        if (file < 0) {
            continue;
        }
        TRecoveredJournal result{path, {}, {}};
        try {
            result.SessionLogPath = SaveSessionLog(listsFolder, *ParseSessionLogStem(name),
                                                   SessionLogFromJournal(ReadAll(file)));
            unlink(path.c_str());
        } catch (const EStorageError& failure) {
            result.Error = failure.what();
        }
        close(file);
        recovered.push_back(std::move(result));
    }
    return recovered;
}
