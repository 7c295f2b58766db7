/*
 * Reads files through the platform layer as istreams. It saves files by writing a temporary file
 * beside the target, flushing it and then renaming it, either over the old file or onto the first
 * free numbered name. Failures become EStorageError with the path and the system's reason. All
 * temporary files share one name pattern, which is how RemoveStaleTemporaryFiles recognises those
 * left by an interrupted save.
 */
#include "StorageFiles.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <random>
#include <streambuf>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Reads an opened file, and closes it at the end.
class TFileBuffer : public std::streambuf {
public:
    // The buffer owns the handle and its destructor closes it, so copying is deleted to keep the
    // handle from being closed twice.
    explicit TFileBuffer(platform::TFile file) : file_(file) {}
    ~TFileBuffer() override { platform::CloseFile(file_); }
    TFileBuffer(const TFileBuffer&) = delete;
    TFileBuffer& operator=(const TFileBuffer&) = delete;

private:
    // Each refill reads up to 8192 bytes, and a count of zero or less ends the input.
    int_type underflow() override {
        const std::ptrdiff_t got = platform::ReadSome(file_, buffer_, sizeof buffer_);
        if (got <= 0) {
            return traits_type::eof();
        }
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
    }

    pos_type seekoff(off_type offset, std::ios::seekdir direction, std::ios::openmode) override {
        // The file's position is past what the buffer still holds.
        if (direction == std::ios::cur) {
            // Example: after 8192 bytes are buffered and 100 of them consumed, a seek of 0 from
            // cur becomes -8092, which moves the file back to the byte the reader is at.
            offset -= egptr() - gptr();
        }
        const platform::TSeekFrom from = direction == std::ios::beg ? platform::TSeekFrom::Start
                                         : direction == std::ios::end
                                             ? platform::TSeekFrom::End
                                             : platform::TSeekFrom::Current;
        const std::int64_t position = platform::Seek(file_, offset, from);
        // The buffer is emptied after every seek, tellg included, so the next read starts at the
        // file's new position.
        setg(buffer_, buffer_, buffer_);
        return position < 0 ? pos_type(off_type(-1)) : pos_type(position);
    }

    pos_type seekpos(pos_type position, std::ios::openmode which) override {
        return seekoff(off_type(position), std::ios::beg, which);
    }

    platform::TFile file_;
    char buffer_[8192];
};

class TInputFile : public std::istream {
public:
    // The base class is built before its members, so it starts with no buffer, and rdbuf attaches
    // buffer_ once buffer_ exists.
    explicit TInputFile(platform::TFile file) : std::istream(nullptr), buffer_(file) {
        rdbuf(&buffer_);
    }

private:
    TFileBuffer buffer_;
};

// Writes `bytes` to a new temporary file beside `target` and flushes it to the disk. Returns
// the temporary file's path; throws EStorageError naming `target` and leaves nothing behind
// on failure.
fs::path WriteTemporaryNextTo(const fs::path& target, std::string_view bytes) {
    std::string temporary;
    // errno is cleared before each platform step, so a step that fails without setting errno is
    // reported as EIO instead of with an older number.
    errno = 0;
    const platform::TFile file =
        CreateTemporaryFileNextTo(target.string(), platform::TNewFile::Shared, temporary);
    if (file == platform::kNoFile) {
        throw EStorageError(target.string(), SystemReason(errno != 0 ? errno : EIO));
    }
    // The first failing step gives the reason; the temporary file never outlives a failure.
    int failure = 0;
    errno = 0;
    if (platform::WriteAll(file, bytes) != bytes.size() || !platform::SyncToDisk(file)) {
        failure = errno != 0 ? errno : EIO;
    }
    errno = 0;
    // The close runs even after a failed write or flush, so the handle is always released.
    if (!platform::CloseFile(file) && failure == 0) {
        failure = errno != 0 ? errno : EIO;
    }
    if (failure != 0) {
        // The temporary file is removed before the throw, so only the old target remains in the
        // folder.
        platform::RemoveFile(temporary);
        throw EStorageError(target.string(), SystemReason(failure));
    }
    return temporary;
}

// Gives `from` the name `target` only while no file has that name. False when one has;
// throws EStorageError for every other failure.
bool RenameIfFree(const fs::path& from, const fs::path& target) {
    switch (platform::MoveIfFree(from.string(), target.string())) {
    case platform::TMoveResult::Moved:
        return true;
    case platform::TMoveResult::Taken:
        return false;
    case platform::TMoveResult::Failed:
        break;
    }
    // Failed falls through to here, and errno is used as the platform call left it.
    throw EStorageError(target.string(), SystemReason(errno));
}

// Moves `from` to "<base><extension>", or where that name is taken to "<base>_2<extension>",
// "<base>_3<extension>" and so on; never over an existing file. Returns the name it got.
fs::path RenameToFreeName(const fs::path& from, const std::string& base,
                          const std::string& extension,
                          const std::function<void(const std::string&)>& beforeNaming = nullptr) {
    // Example: base "list" with extension ".txt" tries "list.txt", then "list_2.txt" and
    // "list_3.txt". The loop has no upper bound and ends only with a successful move or an
    // exception.
    for (int number = 1;; ++number) {
        const fs::path target =
            number == 1 ? base + extension : base + "_" + std::to_string(number) + extension;
        if (beforeNaming) {
            // The callback is told each name before the move, that is, before the file can appear
            // under that name.
            beforeNaming(target.string());
        }
        if (RenameIfFree(from, target)) {
            return target;
        }
    }
}

// Our temporary files: "." + the target's name + "." + 16 hexadecimal digits + ".tmp".
bool IsTemporaryFileName(const std::string& name) {
    // Example: for the target "prg.def" the name ".prg.def.0123456789abcdef.tmp" ends in the
    // 21-character suffix ".0123456789abcdef.tmp".
    constexpr std::size_t kSuffix = 1 + 16 + 4; // ".<hex>.tmp"
    // The minimum length of 23 is the leading dot, at least one character of the name, and the
    // suffix.
    if (name.size() < 1 + 1 + kSuffix || name.front() != '.' ||
        name.compare(name.size() - 4, 4, ".tmp") != 0) {
        return false;
    }
    const std::size_t dot = name.size() - kSuffix;
    if (name[dot] != '.') {
        return false;
    }
    // Only lower-case hex digits pass, which matches what %016llx writes in
    // CreateTemporaryFileNextTo.
    for (std::size_t i = dot + 1; i < dot + 17; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(name[i])) ||
            std::isupper(static_cast<unsigned char>(name[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

// what() reads "path: reason", or just the path when the reason is empty.
EStorageError::EStorageError(std::string path, std::string reason)
    : std::runtime_error(reason.empty() ? path : path + ": " + reason), path_(std::move(path)),
      reason_(std::move(reason)) {}

platform::TFile CreateTemporaryFileNextTo(const std::string& target, platform::TNewFile kind,
                                          std::string& temporary) {
    const fs::path path(target);
    // Each attempt draws a new 64-bit value from a Mersenne Twister seeded by random_device and
    // prints it as 16 zero-padded hex digits.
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
        const platform::TFile file = platform::CreateNewFile(temporary, kind);
        // Only a name collision (EEXIST) leads to another attempt. After 16 collisions errno is
        // set to EEXIST and kNoFile is returned.
        if (file != platform::kNoFile || errno != EEXIST) {
            return file;
        }
    }
    errno = EEXIST;
    return platform::kNoFile;
}

std::unique_ptr<std::istream> OpenIfExists(const std::string& path, TOpenRule rule) {
    const platform::TOpenedFile file =
        platform::OpenRegularFile(path, platform::TFileAccess::Read, rule);
    switch (file.Check) {
    case TFileCheck::Opened:
        return std::make_unique<TInputFile>(file.File);
    case TFileCheck::Missing:
        return nullptr;
    case TFileCheck::NotRegular:
        // A folder gets the system's text for EISDIR, and any other file that is not regular gets
        // a fixed text.
        if (file.Error == EISDIR) {
            throw EStorageError(path, SystemReason(EISDIR));
        }
        throw EStorageError(path, "keine gew\u00f6hnliche Datei");
    case TFileCheck::NotOwned:
        throw EStorageError(path, "die Datei geh\u00f6rt einem anderen Benutzer");
    case TFileCheck::Failed:
        break;
    }
    // Failed, and any outcome not listed above, reports the platform's error, or EIO when the
    // platform gave none.
    throw EStorageError(path, SystemReason(file.Error != 0 ? file.Error : EIO));
}

void SaveFileAtomically(const std::string& path, std::string_view bytes) {
    const fs::path target(path);
    // The rename happens only after the new content is written and flushed, so the target never
    // holds a partly written file.
    const fs::path temporary = WriteTemporaryNextTo(target, bytes);
    if (!platform::MoveReplacing(temporary.string(), path)) {
        // errno is saved before RemoveFile, because RemoveFile may change it.
        const int error = errno;
        platform::RemoveFile(temporary.string());
        throw EStorageError(path, SystemReason(error));
    }
    // Flushing the folder records the rename itself on the disk.
    platform::SyncFolder(target.parent_path().string());
}

std::string SaveNewFileAtomically(const std::string& folder, const std::string& stem,
                                  const std::string& extension, std::string_view bytes,
                                  const std::function<void(const std::string&)>& beforeNaming) {
    // The temporary name is built from the first candidate name, so the file is hidden in the
    // folder where it will appear.
    const fs::path temporary = WriteTemporaryNextTo(folder + stem + extension, bytes);
    try {
        const fs::path target = RenameToFreeName(temporary, folder + stem, extension, beforeNaming);
        platform::SyncFolder(target.parent_path().string());
        return target.string();
    } catch (const EStorageError&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

void KeepAsideIfUnreadable(const std::string& path) {
    try {
        // Opening the file is the readability test. Success, or a missing file, returns without
        // moving anything, and the stream is closed at once.
        OpenIfExists(path);
        return;
    } catch (const EStorageError&) {
    }
    try {
        // Example: an unreadable "prg.def" becomes "prg.def.unlesbar", or "prg.def.unlesbar_2"
        // when that name is taken. The extension is empty, so the number goes at the very end.
        RenameToFreeName(path, path + kUnreadableSuffix, "");
    } catch (const EStorageError& failure) {
        // The error is rethrown under the file's own path with only its reason kept, so the
        // message names the file the user knows.
        throw EStorageError(path, failure.Reason());
    }
}

int RemoveStaleTemporaryFiles(const std::string& folder, std::chrono::seconds minimumAge) {
    int removed = 0;
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    // An empty folder means the current directory. Any error while iterating ends the scan and
    // returns the count reached so far.
    for (fs::directory_iterator entry(folder.empty() ? "." : folder, error), end;
         !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        std::error_code statError;
        if (!IsTemporaryFileName(name) || !entry->is_regular_file(statError)) {
            continue;
        }
        const auto written = fs::last_write_time(entry->path(), statError);
        // A file whose write time cannot be read is skipped, and so is one that is younger than
        // minimumAge.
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
    // std::filesystem reports an unknown amount as the all-ones value of uintmax_t, so that value
    // is also turned into -1.
    if (error || space.available == static_cast<std::uintmax_t>(-1)) {
        return -1;
    }
    return static_cast<std::int64_t>(space.available);
}

bool EnoughFreeSpace(std::int64_t freeBytes) {
    // Example: 4096 free bytes is too little and 4097 is enough, while -1 from FreeSpace always
    // fails.
    return freeBytes > 4096;
}
