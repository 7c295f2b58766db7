#include "StorageFiles.h"

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <ext/stdio_filebuf.h>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef __unix__
#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

// A stream that reads an opened descriptor, and closes it at the end.
class TInputFile : public std::istream {
public:
    explicit TInputFile(int descriptor)
        : std::istream(nullptr), buffer_(descriptor, std::ios::in | std::ios::binary) {
        rdbuf(&buffer_);
    }

private:
    __gnu_cxx::stdio_filebuf<char> buffer_;
};

// Flushes the stream's data to the disk itself, not only to the system's cache.
bool SyncToDisk(std::FILE* file) {
    if (std::fflush(file) != 0) {
        return false;
    }
#ifdef __unix__
    return fsync(fileno(file)) == 0;
#else
    return true;
#endif
}

// Makes the rename itself durable: a crash right after saving keeps the new file.
void SyncFolder(const fs::path& folder) {
#ifdef __unix__
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
#else
    (void)folder;
#endif
}

// Writes `bytes` to a new temporary file beside `target` and flushes it to the disk. Returns
// the temporary file's path; throws EStorageError naming `target` and leaves nothing behind
// on failure.
fs::path WriteTemporaryNextTo(const fs::path& target, std::string_view bytes) {
    std::string temporary;
    errno = 0;
    const int handle = CreateTemporaryFileNextTo(target.string(), O_WRONLY, 0666, temporary);
    std::FILE* file = handle >= 0 ? fdopen(handle, "wb") : nullptr;
    if (file == nullptr) {
        const int error = errno != 0 ? errno : EIO;
        if (handle >= 0) {
            close(handle);
            unlink(temporary.c_str());
        }
        throw EStorageError(target.string(), SystemReason(error));
    }
    // The first failing step gives the reason; the temporary file never outlives a failure.
    int failure = 0;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || !SyncToDisk(file)) {
        failure = errno != 0 ? errno : EIO;
    }
    errno = 0;
    if (std::fclose(file) != 0 && failure == 0) {
        failure = errno != 0 ? errno : EIO;
    }
    if (failure != 0) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw EStorageError(target.string(), SystemReason(failure));
    }
    return temporary;
}

// Renames after a look that the name is free: where nothing better is possible, as a second
// process may take the name in between.
bool RenameAfterLook(const fs::path& from, const fs::path& target) {
    std::error_code error;
    if (fs::symlink_status(target, error).type() != fs::file_type::not_found) {
        return false;
    }
    fs::rename(from, target, error);
    if (error) {
        throw EStorageError(target.string(), SystemReason(error.value()));
    }
    return true;
}

// Gives `from` the name `target` only while no file has that name. False when one has;
// throws EStorageError for every other failure.
bool RenameIfFree(const fs::path& from, const fs::path& target) {
#ifdef __unix__
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    int error = errno;
    // File systems that cannot rename without replacing still make a second link atomically,
    // where they have links for what is renamed (not for folders).
    if (error == EINVAL || error == ENOSYS) {
        if (link(from.c_str(), target.c_str()) == 0) {
            unlink(from.c_str());
            return true;
        }
        error = errno;
        if (error == EPERM) {
            return RenameAfterLook(from, target);
        }
    }
    if (error == EEXIST) {
        return false;
    }
    throw EStorageError(target.string(), SystemReason(error));
#else
    return RenameAfterLook(from, target);
#endif
}

// Moves `from` to "<base><extension>", or where that name is taken to "<base>_2<extension>",
// "<base>_3<extension>" and so on; never over an existing file. Returns the name it got.
fs::path RenameToFreeName(const fs::path& from, const std::string& base,
                          const std::string& extension,
                          const std::function<void(const std::string&)>& beforeNaming = nullptr) {
    for (int number = 1;; ++number) {
        const fs::path target =
            number == 1 ? base + extension : base + "_" + std::to_string(number) + extension;
        if (beforeNaming) {
            beforeNaming(target.string());
        }
        if (RenameIfFree(from, target)) {
            return target;
        }
    }
}

// Our temporary files: "." + the target's name + "." + 16 hexadecimal digits + ".tmp".
bool IsTemporaryFileName(const std::string& name) {
    constexpr std::size_t kSuffix = 1 + 16 + 4; // ".<hex>.tmp"
    if (name.size() < 1 + 1 + kSuffix || name.front() != '.' ||
        name.compare(name.size() - 4, 4, ".tmp") != 0) {
        return false;
    }
    const std::size_t dot = name.size() - kSuffix;
    if (name[dot] != '.') {
        return false;
    }
    for (std::size_t i = dot + 1; i < dot + 17; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(name[i])) ||
            std::isupper(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string SystemReason(int error) {
#ifdef __unix__
    static const locale_t german = [] {
        for (const char* name : {"de_DE.UTF-8", "de_AT.UTF-8", "de_CH.UTF-8", "de_LU.UTF-8",
                                 "de_BE.UTF-8", "de_LI.UTF-8", "de_IT.UTF-8"}) {
            if (const locale_t found =
                    newlocale(LC_MESSAGES_MASK | LC_CTYPE_MASK, name, locale_t{})) {
                return found;
            }
        }
        return locale_t{};
    }();
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t{});
    if (german == locale_t{} || plain == locale_t{}) {
        return {};
    }
    const std::string text = strerror_l(error, german);
    // Without its German messages the C library answers in English.
    return text == strerror_l(error, plain) ? std::string() : text;
#else
    (void)error;
    return {};
#endif
}

EStorageError::EStorageError(std::string path, std::string reason)
    : std::runtime_error(reason.empty() ? path : path + ": " + reason), path_(std::move(path)),
      reason_(std::move(reason)) {}

int CreateTemporaryFileNextTo(const std::string& target, int flags, mode_t mode,
                              std::string& temporary) {
    const fs::path path(target);
    std::random_device seed;
    std::mt19937_64 random(seed());
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        std::string name(1, '.');
        name += path.filename().string();
        name += suffix;
        temporary = (path.parent_path() / name).string();
        const int handle = open(temporary.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (handle >= 0 || errno != EEXIST) {
            return handle;
        }
    }
    errno = EEXIST;
    return -1;
}

TOpenedFile OpenRegularFile(const std::string& path, int flags, TOpenRule rule) {
    // Without O_NONBLOCK, opening a pipe waits for a writer, for ever and through signals.
    int extra = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (rule == TOpenRule::OwnFile) {
        extra |= O_NOFOLLOW;
    }
    const int descriptor = open(path.c_str(), flags | extra);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return {-1, TFileCheck::Missing, error};
        }
        // O_NOFOLLOW refuses a link with ELOOP: a link is no regular file of ours.
        if (error == ELOOP && rule == TOpenRule::OwnFile) {
            return {-1, TFileCheck::NotRegular, error};
        }
        return {-1, error == EISDIR ? TFileCheck::NotRegular : TFileCheck::Failed, error};
    }
    struct stat status {};
    TFileCheck check = TFileCheck::Opened;
    int error = 0;
    if (fstat(descriptor, &status) != 0) {
        check = TFileCheck::Failed;
        error = errno;
    } else if (!S_ISREG(status.st_mode)) {
        check = TFileCheck::NotRegular;
    } else if (rule == TOpenRule::OwnFile && status.st_uid != geteuid()) {
        check = TFileCheck::NotOwned;
    } else {
        // Reading and writing wait for the disk again as usual.
        fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
        return {descriptor, check, 0};
    }
    close(descriptor);
    return {-1, check, error};
}

std::unique_ptr<std::istream> OpenIfExists(const std::string& path, TOpenRule rule) {
    const TOpenedFile file = OpenRegularFile(path, O_RDONLY, rule);
    switch (file.Check) {
    case TFileCheck::Opened:
        return std::make_unique<TInputFile>(file.Descriptor);
    case TFileCheck::Missing:
        return nullptr;
    case TFileCheck::NotRegular:
        if (file.Error == EISDIR) {
            throw EStorageError(path, SystemReason(EISDIR));
        }
        throw EStorageError(path, "keine gew\u00f6hnliche Datei");
    case TFileCheck::NotOwned:
        throw EStorageError(path, "die Datei geh\u00f6rt einem anderen Benutzer");
    case TFileCheck::Failed:
        break;
    }
    throw EStorageError(path, SystemReason(file.Error != 0 ? file.Error : EIO));
}

void SaveFileAtomically(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    const fs::path temporary = WriteTemporaryNextTo(target, bytes);
    std::error_code renameError;
    fs::rename(temporary, target, renameError);
    if (renameError) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw EStorageError(path, SystemReason(renameError.value()));
    }
    SyncFolder(target.parent_path());
}

std::string SaveNewFileAtomically(const std::string& folder, const std::string& stem,
                                  const std::string& extension, std::string_view bytes,
                                  const std::function<void(const std::string&)>& beforeNaming) {
    const fs::path temporary = WriteTemporaryNextTo(folder + stem + extension, bytes);
    try {
        const fs::path target = RenameToFreeName(temporary, folder + stem, extension, beforeNaming);
        SyncFolder(target.parent_path());
        return target.string();
    } catch (const EStorageError&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void KeepAsideIfUnreadable(const std::string& path) {
    try {
        OpenIfExists(path);
        return;
    } catch (const EStorageError&) {
    }
    try {
        RenameToFreeName(path, path + kUnreadableSuffix, "");
    } catch (const EStorageError& failure) {
        throw EStorageError(path, failure.Reason());
    }
}

int RemoveStaleTemporaryFiles(const std::string& folder, std::chrono::seconds minimumAge) {
    int removed = 0;
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code statError;
        if (!IsTemporaryFileName(name) || !entry->is_regular_file(statError)) {
            continue;
        }
        const auto written = fs::last_write_time(entry->path(), statError);
        if (statError || now - written < minimumAge) {
            continue;
        }
        std::error_code removeError;
        if (fs::remove(entry->path(), removeError)) {
            ++removed;
        }
    }
    return removed;
}

std::int64_t FreeSpace(const std::string& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (error || space.available == static_cast<std::uintmax_t>(-1)) {
        return -1;
    }
    return static_cast<std::int64_t>(space.available);
}

bool EnoughFreeSpace(std::int64_t freeBytes) {
    return freeBytes > 4096;
}
