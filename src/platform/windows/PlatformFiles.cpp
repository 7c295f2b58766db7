// The storage side on Windows: file handles, FlushFileBuffers, MoveFileExW and LockFileEx.

#include "platform/PlatformFiles.h"

#ifndef _WIN32
#error "windows/ is the implementation for Windows only"
#endif

#include "WideText.h"

#include <algorithm>
#include <cerrno>
#include <windows.h>

namespace platform {

namespace {

HANDLE Handle(TFile file) {
    return reinterpret_cast<HANDLE>(file);
}

// The error number the storage layer words for a Windows error code.
int ErrorNumber(DWORD code) {
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return EACCES;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return EEXIST;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_SAME_DEVICE:
        return EXDEV;
    default:
        return EIO;
    }
}

// The Windows error code whose system text words an error number.
DWORD ErrorCode(int error) {
    switch (error) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EEXIST:
        return ERROR_FILE_EXISTS;
    case ENOSPC:
        return ERROR_DISK_FULL;
    case EROFS:
        return ERROR_WRITE_PROTECT;
    case EISDIR:
        return ERROR_DIRECTORY;
    case EXDEV:
        return ERROR_NOT_SAME_DEVICE;
    default:
        return ERROR_GEN_FAILURE;
    }
}

// Sets errno from the last Windows error; always false, for `return Fail();`.
bool Fail() {
    errno = ErrorNumber(GetLastError());
    return false;
}

// Others may read, write, rename and remove a file while it is open, as on POSIX systems: a
// recovery reads a journal its program still holds, and a journal is renamed while open.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// A single byte far beyond any end of file: locking it tells who owns the file without
// keeping anyone from its content, as Windows locks bar reading and writing the bytes they
// cover.
constexpr DWORD kLockOffsetHigh = 0x7FFFFFFF;
constexpr DWORD kLockOffsetLow = 0xFFFFFFFE;

} // namespace

TOpenedFile OpenRegularFile(const std::string& path, TFileAccess access, TOpenRule rule) {
    const DWORD rights = access == TFileAccess::Read ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE;
    // Folders open only with backup semantics, so that they are told apart from refusals; an
    // own file's name is not followed when it is a link.
    DWORD flags = FILE_ATTRIBUTE_NORMAL | FILE_FLAG_BACKUP_SEMANTICS;
    if (rule == TOpenRule::OwnFile) {
        flags |= FILE_FLAG_OPEN_REPARSE_POINT;
    }
    const HANDLE handle =
        CreateFileW(Wide(path).c_str(), rights, kShareAll, nullptr, OPEN_EXISTING, flags, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const int error = ErrorNumber(GetLastError());
        if (error == ENOENT) {
            return {kNoFile, TFileCheck::Missing, error};
        }
        return {kNoFile, TFileCheck::Failed, error};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    TFileCheck check = TFileCheck::Opened;
    int error = 0;
    if (GetFileType(handle) != FILE_TYPE_DISK) {
        check = TFileCheck::NotRegular;
    } else if (!GetFileInformationByHandle(handle, &information)) {
        check = TFileCheck::Failed;
        error = ErrorNumber(GetLastError());
    } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        check = TFileCheck::NotRegular;
        error = access == TFileAccess::Read ? 0 : EISDIR;
    } else if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 &&
               rule == TOpenRule::OwnFile) {
        check = TFileCheck::NotRegular;
    } else {
        // The user's profile folders admit no other user, so an own file there is the user's.
        return {reinterpret_cast<TFile>(handle), check, 0};
    }
    CloseHandle(handle);
    return {kNoFile, check, error};
}

TFile CreateNewFile(const std::string& path, TNewFile kind) {
    // A new file takes the access rules of its folder: below the user's profile, the user's.
    const DWORD rights = kind == TNewFile::PrivateAppend ? FILE_APPEND_DATA : GENERIC_WRITE;
    const HANDLE handle = CreateFileW(Wide(path).c_str(), rights | SYNCHRONIZE, kShareAll, nullptr,
                                      CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        Fail();
        return kNoFile;
    }
    return reinterpret_cast<TFile>(handle);
}

std::size_t WriteAll(TFile file, std::string_view bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 30));
        DWORD written = 0;
        if (!WriteFile(Handle(file), bytes.data() + done, chunk, &written, nullptr)) {
            Fail();
            break;
        }
        done += written;
    }
    return done;
}

std::ptrdiff_t ReadSome(TFile file, char* buffer, std::size_t size) {
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, 1 << 30));
    DWORD got = 0;
    if (!ReadFile(Handle(file), buffer, wanted, &got, nullptr)) {
        Fail();
        return -1;
    }
    return static_cast<std::ptrdiff_t>(got);
}

std::int64_t Seek(TFile file, std::int64_t offset, TSeekFrom from) {
    const DWORD method = from == TSeekFrom::Start ? FILE_BEGIN
                         : from == TSeekFrom::End ? FILE_END
                                                  : FILE_CURRENT;
    LARGE_INTEGER distance{};
    distance.QuadPart = offset;
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(Handle(file), distance, &position, method)) {
        Fail();
        return -1;
    }
    return position.QuadPart;
}

bool SyncToDisk(TFile file) {
    return FlushFileBuffers(Handle(file)) || Fail();
}

bool SyncData(TFile file) {
    return SyncToDisk(file);
}

void SyncFolder(const std::string&) {
    // Every move is made with MOVEFILE_WRITE_THROUGH, which returns only once the move is on
    // the disk: there is nothing left to flush.
}

bool CloseFile(TFile file) {
    return CloseHandle(Handle(file)) || Fail();
}

bool MoveReplacing(const std::string& from, const std::string& to) {
    return MoveFileExW(Wide(from).c_str(), Wide(to).c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) ||
           Fail();
}

TMoveResult MoveIfFree(const std::string& from, const std::string& to) {
    // Without MOVEFILE_REPLACE_EXISTING the move fails in one step when the name is taken.
    if (MoveFileExW(Wide(from).c_str(), Wide(to).c_str(), MOVEFILE_WRITE_THROUGH)) {
        return TMoveResult::Moved;
    }
    const DWORD code = GetLastError();
    if (code == ERROR_ALREADY_EXISTS || code == ERROR_FILE_EXISTS) {
        return TMoveResult::Taken;
    }
    errno = ErrorNumber(code);
    return TMoveResult::Failed;
}

bool RemoveFile(const std::string& path) {
    return DeleteFileW(Wide(path).c_str()) || Fail();
}

bool LockExclusive(TFile file, bool wait) {
    OVERLAPPED at{};
    at.Offset = kLockOffsetLow;
    at.OffsetHigh = kLockOffsetHigh;
    const DWORD flags =
        wait ? LOCKFILE_EXCLUSIVE_LOCK : LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY;
    return LockFileEx(Handle(file), flags, 0, 1, 0, &at) || Fail();
}

bool IsSameFile(TFile file, const std::string& path) {
    const HANDLE named =
        CreateFileW(Wide(path).c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                    FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (named == INVALID_HANDLE_VALUE) {
        return Fail();
    }
    BY_HANDLE_FILE_INFORMATION a{};
    BY_HANDLE_FILE_INFORMATION b{};
    const bool same = GetFileInformationByHandle(Handle(file), &a) &&
                      GetFileInformationByHandle(named, &b) &&
                      a.dwVolumeSerialNumber == b.dwVolumeSerialNumber &&
                      a.nFileIndexHigh == b.nFileIndexHigh && a.nFileIndexLow == b.nFileIndexLow;
    CloseHandle(named);
    return same;
}

std::string SystemReason(int error) {
    // Only the German text will do: where the system has none, FormatMessageW fails rather
    // than answer in another language.
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, ErrorCode(error), MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN),
        reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    if (length == 0 || text == nullptr) {
        return {};
    }
    std::wstring_view reason(text, length);
    // The system's texts end with a full stop and a line break; the storage layer's messages
    // add their own ending.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L'.' || reason.back() == L' ')) {
        reason.remove_suffix(1);
    }
    std::string utf8 = Utf8(reason);
    LocalFree(text);
    return utf8;
}

} // namespace platform
