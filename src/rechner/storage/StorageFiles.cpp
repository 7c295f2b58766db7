/*
 * File helpers for the storage layer: opening an existing regular file for reading, writing a file
 * through an exclusively created temporary beside it, and reading free space. Failures are thrown
 * as EStorageError with the path and a system reason. SaveFileAtomically runs
 * CreateTemporaryNextTo, fwrite, SyncToDisk, fclose and a rename, then SyncFolder; the fsync steps
 * act on Unix only.
 */
#include "StorageFiles.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <system_error>

#ifdef __unix__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

std::string SystemReason(int error) {
    return std::generic_category().message(error);
}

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
    // An empty parent path means the target lies in the current directory.
    const int handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
#else
    (void)folder;
#endif
}

// A new, exclusively created file next to `target`; never an existing file or link.
std::FILE* CreateTemporaryNextTo(const fs::path& target, fs::path& temporary) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    // Up to 16 random names are tried. Only an existing name (EEXIST) leads to another attempt;
    // any other failure returns null with errno set.
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp",
                      static_cast<unsigned long long>(random()));
        std::string name(1, '.');
        name += target.filename().string();
        name += suffix;
        temporary = target;
        temporary.replace_filename(name);
        // The "x" mode makes fopen fail when the name already exists, so an existing file or link
        // is never opened.
        std::FILE* file = std::fopen(temporary.c_str(), "wbx");
        if (file != nullptr || errno != EEXIST) {
            return file;
        }
    }
    return nullptr;
}

} // namespace

EStorageError::EStorageError(std::string path, std::string reason)
    : std::runtime_error(path + ": " + reason), path_(std::move(path)), reason_(std::move(reason)) {
}

std::optional<std::ifstream> OpenIfExists(const std::string& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    // This is tested before `error`, so a missing file gives nullopt whatever error code comes
    // with it.
    if (status.type() == fs::file_type::not_found) {
        return std::nullopt;
    }
    if (error) {
        throw EStorageError(path, error.message());
    }
    if (status.type() == fs::file_type::directory) {
        throw EStorageError(path, SystemReason(EISDIR));
    }
    // A pipe or device under the name could block the start or feed endless bytes.
    if (status.type() != fs::file_type::regular) {
        throw EStorageError(path, "not a regular file");
    }
    // errno is cleared so that an old value is not reported; EIO is used when the stream sets
    // none.
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open()) {
        throw EStorageError(path, SystemReason(errno != 0 ? errno : EIO));
    }
    return in;
}

void SaveFileAtomically(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    fs::path temporary;
    errno = 0;
    std::FILE* file = CreateTemporaryNextTo(target, temporary);
    if (file == nullptr) {
        throw EStorageError(path, SystemReason(errno != 0 ? errno : EIO));
    }
    // The first failing step gives the reason; the temporary file never outlives a failure.
    int failure = 0;
    errno = 0;
    // A short write, a failed flush or a failed fsync records errno, or EIO when errno is zero.
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || !SyncToDisk(file)) {
        failure = errno != 0 ? errno : EIO;
    }
    errno = 0;
    // fclose runs even after a failure so the handle is released. Its own error counts only when
    // no earlier step failed.
    if (std::fclose(file) != 0 && failure == 0) {
        failure = errno != 0 ? errno : EIO;
    }
    std::error_code ignored;
    if (failure != 0) {
        fs::remove(temporary, ignored);
        throw EStorageError(path, SystemReason(failure));
    }
    std::error_code renameError;
    // fs::rename replaces an existing target; on failure the temporary is removed so it never
    // outlives the call.
    fs::rename(temporary, target, renameError);
    if (renameError) {
        fs::remove(temporary, ignored);
        throw EStorageError(path, renameError.message());
    }
    SyncFolder(target.parent_path());
}

std::int64_t FreeSpace(const std::string& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    // An available count of all ones is the value fs::space reports for a field it cannot
    // determine; like an error, it gives -1.
    if (error || space.available == static_cast<std::uintmax_t>(-1)) {
        return -1;
    }
    return static_cast<std::int64_t>(space.available);
}

bool EnoughFreeSpace(std::int64_t freeBytes) {
    // More than 4096 bytes must be free, so -1 (unknown) and 0 both fail.
    return freeBytes > 4096;
}
