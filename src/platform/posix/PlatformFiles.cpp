// The storage side on POSIX systems: descriptors, fsync, rename and flock.

#include "platform/PlatformFiles.h"

#ifndef __unix__
#error "posix/ is the implementation for POSIX systems only"
#endif

#include <cerrno>
#include <clocale>
#include <fcntl.h>
#include <filesystem>
#include <locale.h>
#include <string.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

int Descriptor(TFile file) {
    return static_cast<int>(file);
}

// Renames after a look that the name is free: where nothing better is possible, as a second
// process may take the name in between.
TMoveResult MoveAfterLook(const std::string& from, const std::string& to) {
    std::error_code error;
    if (fs::symlink_status(to, error).type() != fs::file_type::not_found) {
        return TMoveResult::Taken;
    }
    fs::rename(from, to, error);
    if (error) {
        errno = error.value();
        return TMoveResult::Failed;
    }
    return TMoveResult::Moved;
}

} // namespace

TOpenedFile OpenRegularFile(const std::string& path, TFileAccess access, TOpenRule rule) {
    // Without O_NONBLOCK, opening a pipe waits for a writer, for ever and through signals.
    int flags =
        (access == TFileAccess::Read ? O_RDONLY : O_RDWR) | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    if (rule == TOpenRule::OwnFile) {
        flags |= O_NOFOLLOW;
    }
    const int descriptor = open(path.c_str(), flags);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT) {
            return {kNoFile, TFileCheck::Missing, error};
        }
        // O_NOFOLLOW refuses a link with ELOOP: a link is no regular file of ours.
        if (error == ELOOP && rule == TOpenRule::OwnFile) {
            return {kNoFile, TFileCheck::NotRegular, error};
        }
        return {kNoFile, error == EISDIR ? TFileCheck::NotRegular : TFileCheck::Failed, error};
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
    return {kNoFile, check, error};
}

TFile CreateNewFile(const std::string& path, TNewFile kind) {
    const int flags = kind == TNewFile::PrivateAppend ? O_WRONLY | O_APPEND : O_WRONLY;
    const mode_t mode = kind == TNewFile::PrivateAppend ? 0600 : 0666;
    const int descriptor = open(path.c_str(), flags | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    return descriptor >= 0 ? descriptor : kNoFile;
}

std::size_t WriteAll(TFile file, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = write(Descriptor(file), bytes.data() + done, bytes.size() - done);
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

std::ptrdiff_t ReadSome(TFile file, char* buffer, std::size_t size) {
    for (;;) {
        const ssize_t got = read(Descriptor(file), buffer, size);
        if (got >= 0 || errno != EINTR) {
            return got;
        }
    }
}

std::int64_t Seek(TFile file, std::int64_t offset, TSeekFrom from) {
    const int whence = from == TSeekFrom::Start ? SEEK_SET
                       : from == TSeekFrom::End ? SEEK_END
                                                : SEEK_CUR;
    return lseek(Descriptor(file), static_cast<off_t>(offset), whence);
}

bool SyncToDisk(TFile file) {
    return fsync(Descriptor(file)) == 0;
}

bool SyncData(TFile file) {
    return fdatasync(Descriptor(file)) == 0;
}

void SyncFolder(const std::string& folder) {
    // A rename is only durable once the folder that holds the name is flushed too.
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

bool CloseFile(TFile file) {
    return close(Descriptor(file)) == 0;
}

bool MoveReplacing(const std::string& from, const std::string& to) {
    return rename(from.c_str(), to.c_str()) == 0;
}

TMoveResult MoveIfFree(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return TMoveResult::Moved;
    }
    int error = errno;
    // File systems that cannot rename without replacing still make a second link atomically,
    // where they have links for what is renamed (not for folders).
    if (error == EINVAL || error == ENOSYS) {
        if (link(from.c_str(), to.c_str()) == 0) {
            unlink(from.c_str());
            return TMoveResult::Moved;
        }
        error = errno;
        if (error == EPERM) {
            return MoveAfterLook(from, to);
        }
    }
    if (error == EEXIST) {
        return TMoveResult::Taken;
    }
    errno = error;
    return TMoveResult::Failed;
}

bool RemoveFile(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool LockExclusive(TFile file, bool wait) {
    return flock(Descriptor(file), wait ? LOCK_EX : LOCK_EX | LOCK_NB) == 0;
}

bool IsSameFile(TFile file, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(Descriptor(file), &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

std::string SystemReason(int error) {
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
}

} // namespace platform
