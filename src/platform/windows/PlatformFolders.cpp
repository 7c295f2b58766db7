// The per-user folders on Windows: the roaming application data (%APPDATA%), documents and
// desktop as the shell names them.

#include "platform/PlatformFolders.h"

#include "KnownFolders.h"

#ifndef _WIN32
#error "windows/ is the implementation for Windows only"
#endif

#include <cstdlib>
#include <shlobj.h>
#include <string>
#include <windows.h>

namespace fs = std::filesystem;

namespace platform {

std::optional<fs::path> KnownFolder(REFKNOWNFOLDERID id) {
    wchar_t* path = nullptr;
    std::optional<fs::path> folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK && path != nullptr) {
        folder = fs::path(path);
    }
    CoTaskMemFree(path);
    return folder;
}

std::optional<fs::path> SessionFolder(const wchar_t* variable, REFKNOWNFOLDERID id) {
    if (const wchar_t* value = _wgetenv(variable); value != nullptr && *value != L'\0') {
        fs::path path(value);
        if (path.is_absolute()) {
            return path;
        }
    }
    return KnownFolder(id);
}

std::optional<fs::path> DataHome() {
    // %APPDATA% as the user's session sets it, which is what the shell's folder says unless
    // the user points it elsewhere.
    return SessionFolder(L"APPDATA", FOLDERID_RoamingAppData);
}

std::optional<fs::path> DocumentsFolder() {
    return KnownFolder(FOLDERID_Documents);
}

std::optional<fs::path> DesktopFolder() {
    return KnownFolder(FOLDERID_Desktop);
}

std::optional<fs::path> ProgramFile() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) {
            return std::nullopt;
        }
        if (length < path.size()) {
            path.resize(length);
            return fs::path(path);
        }
        path.resize(path.size() * 2);
    }
}

} // namespace platform
