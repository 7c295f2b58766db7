// The per-user folders on POSIX systems, as the XDG rules name them.

#include "platform/PlatformFolders.h"

#ifndef __unix__
#error "posix/ is the implementation for POSIX systems only"
#endif

#include <cstdlib>
#include <fstream>
#include <pwd.h>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

// An environment variable that holds an absolute path; relative values are ignored, as the
// XDG rules ask.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as unset.
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    fs::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

// HOME first, then the password database; a relative path from either is ignored.
std::optional<fs::path> HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return home;
    }
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        fs::path path(entry->pw_dir);
        if (path.is_absolute()) {
            return path;
        }
    }
    return std::nullopt;
}

// One entry of ~/.config/user-dirs.dirs, e.g. XDG_DESKTOP_DIR="$HOME/Schreibtisch".
std::optional<fs::path> UserDirFromFile(std::string_view key, const fs::path& home) {
    // XDG_CONFIG_HOME when it is set and absolute, otherwise the .config folder in the home
    // folder.
    fs::path config;
    if (auto configHome = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) {
        config = *configHome;
    } else {
        config = home / ".config";
    }
    // A missing file makes the first getline fail, so the search ends with nothing.
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text(line);
        // The key must be followed at once by ="; a line with leading spaces, a comment or a
        // longer key such as XDG_DESKTOP_DIRS is skipped.
        if (!text.starts_with(key) || text.substr(key.size()).substr(0, 2) != "=\"") {
            continue;
        }
        std::string_view value = text.substr(key.size() + 2);
        // The value ends at the next quote; a line without one is skipped and the search goes on.
        const auto quote = value.find('"');
        if (quote == std::string_view::npos) {
            continue;
        }
        value = value.substr(0, quote);
        constexpr std::string_view homePrefix = "$HOME";
        // For "$HOME/Schreibtisch" the prefix and the slash are stripped, leaving "Schreibtisch"
        // under the home folder; a leading slash left in place would make the operator/ replace
        // the home folder.
        if (value.starts_with(homePrefix)) {
            value.remove_prefix(homePrefix.size());
            while (value.starts_with('/')) {
                value.remove_prefix(1);
            }
            return home / fs::path(value);
        }
        // Any other relative value is skipped; the first line that yields a path wins.
        if (fs::path(value).is_absolute()) {
            return fs::path(value);
        }
    }
    return std::nullopt;
}

std::optional<fs::path> UserFolder(std::string_view key, const char* fallbackName) {
    const auto home = HomeFolder();
    if (!home) {
        return std::nullopt;
    }
    const auto configured = UserDirFromFile(key, *home);
    // Without a usable entry the fixed name under home is used, for example home/Documents.
    return configured ? *configured : *home / fallbackName;
}

} // namespace

std::optional<fs::path> DataHome() {
    if (auto data = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return data;
    }
    if (auto home = HomeFolder()) {
        // With HOME=/home/u and no XDG_DATA_HOME this gives /home/u/.local/share.
        return *home / ".local" / "share";
    }
    return std::nullopt;
}

std::optional<fs::path> DocumentsFolder() {
    return UserFolder("XDG_DOCUMENTS_DIR", "Documents");
}

std::optional<fs::path> DesktopFolder() {
    return UserFolder("XDG_DESKTOP_DIR", "Desktop");
}

std::optional<fs::path> ProgramFile() {
    std::error_code error;
    // The target of /proc/self/exe; nothing where /proc cannot be read.
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return std::nullopt;
    }
    return program;
}

} // namespace platform
