#pragma once
// What storing files needs from the operating system: opening a name without surprises,
// creating a file that did not exist, writing and reading it, flushing it to the disk, moving
// it into place in one step, and a lock that tells whether its program still runs.
// Failures set errno to an error number on every platform (the Windows side translates its
// codes), so the storage layer reports them alike.

#include "platform/Platform.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Which files a name may lead to.
enum class TOpenRule {
    // A file of the program's own folders: the program only ever puts regular files of the
    // user there, so a link or a file of another user is planted and not read.
    OwnFile,
    // A file the user chose: links are followed, and any owner will do.
    ChosenFile,
};

// What opening a name found.
enum class TFileCheck {
    Opened,
    Missing,
    NotRegular, // a folder, a pipe, a device or (for own files) a link
    NotOwned,   // an own file that belongs to another user
    Failed,     // the system refused the open; the error number tells why
};

namespace platform {

// An open file: a descriptor on POSIX, a HANDLE on Windows.
using TFile = std::intptr_t;
inline constexpr TFile kNoFile = -1;

enum class TFileAccess { Read, ReadWrite };

struct TOpenedFile {
    TFile File = kNoFile; // only when Opened; the caller closes it
    TFileCheck Check = TFileCheck::Failed;
    int Error = 0; // for Failed; EISDIR for NotRegular when a folder refused to open
};

// Opens `path` without ever waiting: a pipe or a device under the name neither blocks the
// open nor is kept open. Only a regular file that the rule allows is opened.
TOpenedFile OpenRegularFile(const std::string& path, TFileAccess access, TOpenRule rule);

// How a new file is written and who may read it.
enum class TNewFile {
    Shared,        // readable as the user's umask (POSIX) or folder (Windows) allows
    PrivateAppend, // only the user reads it; every write goes to its end
};

// Creates `path` for writing, exclusively: never an existing file or link (errno EEXIST).
// kNoFile on failure.
TFile CreateNewFile(const std::string& path, TNewFile kind);

// Writes all of `bytes`; returns how many reached the file before an error.
std::size_t WriteAll(TFile file, std::string_view bytes);
// Up to `size` bytes at the current position; 0 at the end, -1 on an error.
std::ptrdiff_t ReadSome(TFile file, char* buffer, std::size_t size);
// Where reading goes on from.
enum class TSeekFrom { Start, Current, End };
// Moves the position by `offset` from `from`; returns the new position, -1 on an error.
std::int64_t Seek(TFile file, std::int64_t offset, TSeekFrom from);
// Everything from the current position to the end (or to an error).
std::string ReadAll(TFile file);

// Flushes the file's data to the disk itself, not only to the system's cache.
bool SyncToDisk(TFile file);
// The same where only the data and its length count, not the file's other details (a
// journal that is flushed every second).
bool SyncData(TFile file);
// Makes the moves in a folder durable where the system needs a separate step for that.
void SyncFolder(const std::string& folder);
// Closes the file; false when its last writes failed only now.
bool CloseFile(TFile file);

// Renames `from` to `to` in one step, replacing a file of that name; on the disk once done.
bool MoveReplacing(const std::string& from, const std::string& to);

enum class TMoveResult { Moved, Taken, Failed };
// Renames `from` to `to` only while no file has that name, in one step where the file system
// allows it. Failed sets errno.
TMoveResult MoveIfFree(const std::string& from, const std::string& to);

bool RemoveFile(const std::string& path);

// Locks the whole file for this process; without `wait`, false at once while another holds
// it. Reading and writing the file stay possible for everyone, as the lock only tells who
// owns the file. The lock ends with the process, also when it is killed.
bool LockExclusive(TFile file, bool wait);

// Whether `path` (not followed when it is a link) still leads to the open file.
bool IsSameFile(TFile file, const std::string& path);

// The system's text for an error number, in German where the system has its German texts;
// empty where it has not, so no English text reaches the user.
std::string SystemReason(int error);

} // namespace platform
