// The user, the runtime folder and the instance lock on Windows.

#include "platform/PlatformRuntime.h"

#ifndef _WIN32
#error "windows/ is the implementation for Windows only"
#endif

#include "KnownFolders.h"
#include "UserToken.h"
#include "WideText.h"

#include <aclapi.h>
#include <filesystem>
#include <optional>
#include <windows.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// A folder, no link (reparse point) under the name, and owned by the user.
bool IsPrivateFolder(const std::string& folder) {
    // An empty name is refused before any handle is opened.
    if (folder.empty()) {
        return false;
    }
    // READ_CONTROL is enough to read the owner; backup semantics let a folder open, and the
    // reparse-point flag examines a link itself instead of following it.
    const HANDLE handle = CreateFileW(
        Wide(folder).c_str(), READ_CONTROL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return false;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    bool usable = GetFileInformationByHandle(handle, &information) &&
                  (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 &&
                  (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // The owner points into the descriptor, so it is checked before the descriptor is freed below.
    usable = usable &&
             GetSecurityInfo(handle, SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr,
                             nullptr, nullptr, &descriptor) == ERROR_SUCCESS &&
             IsThisUser(owner);
    LocalFree(descriptor);
    CloseHandle(handle);
    return usable;
}

// Trailing separators go, but at least three characters stay, so a drive root keeps its own:
// "C:\Data\\" becomes "C:\Data", while "C:\" stays "C:\".
std::string WithoutSeparator(std::string folder) {
    while (folder.size() > 3 && (folder.back() == '\\' || folder.back() == '/')) {
        folder.pop_back();
    }
    return folder;
}

} // namespace

std::string UserIdentity() {
    return ThisUserSid();
}

std::string RuntimeFolder(std::string_view programFolder,
                          const std::function<std::string()>& fallback) {
    // %LOCALAPPDATA% comes first when it holds an absolute path, else the shell's local
    // application data folder.
    if (const auto local = SessionFolder(L"LOCALAPPDATA", FOLDERID_LocalAppData)) {
        const fs::path own = *local / fs::path(Wide(programFolder));
        // Below the user's profile a new folder takes the profile's rules: the user's alone.
        CreateDirectoryW(own.c_str(), nullptr);
        const std::string folder = Utf8(own.wstring());
        if (IsPrivateFolder(folder)) {
            return folder;
        }
    }
    // The fallback is only called when the local folder is missing or fails the check; if the
    // fallback fails too, the result is empty.
    const std::string own = WithoutSeparator(fallback());
    return IsPrivateFolder(own) ? own : std::string();
}

// OPEN_ALWAYS makes the lock file when it is missing; on any failure the constructor returns
// without setting file_.
TInstanceLock::TInstanceLock(const std::string& path) {
    const HANDLE handle =
        CreateFileW(Wide(path).c_str(), GENERIC_READ | GENERIC_WRITE,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    // A link planted under the name is opened as itself, and refused.
    if (!GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes &
         (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0) {
        CloseHandle(handle);
        return;
    }
    file_ = reinterpret_cast<TFile>(handle);
}

TInstanceLock::TTry TInstanceLock::TryTake() {
    if (LockExclusive(file_, false)) {
        return TTry::Taken;
    }
    const DWORD code = GetLastError();
    // Nothing has reset the last error since LockFileEx, so a lock held through another handle
    // reads as held elsewhere.
    return code == ERROR_LOCK_VIOLATION || code == ERROR_IO_PENDING ? TTry::HeldElsewhere
                                                                    : TTry::Failed;
}

} // namespace platform
