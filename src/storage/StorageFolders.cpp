#include "StorageFolders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#ifdef __unix__
#include <pwd.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace {

constexpr char kSeparator = static_cast<char>(fs::path::preferred_separator);

// An environment variable that holds an absolute path; relative values are ignored, as the
// XDG rules ask.
std::optional<fs::path> AbsoluteFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        return std::nullopt;
    }
    fs::path path(value);
    if (!path.is_absolute()) {
        return std::nullopt;
    }
    return path;
}

std::optional<fs::path> HomeFolder() {
    if (auto home = AbsoluteFromEnvironment("HOME")) {
        return home;
    }
#ifdef __unix__
    if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) {
        fs::path path(entry->pw_dir);
        if (path.is_absolute()) {
            return path;
        }
    }
#endif
    return std::nullopt;
}

std::string WithSeparator(const fs::path& folder) {
    std::string text = folder.string();
    if (text.empty() || text.back() != kSeparator) {
        text += kSeparator;
    }
    return text;
}

std::optional<fs::path> DataHome() {
    if (auto data = AbsoluteFromEnvironment("XDG_DATA_HOME")) {
        return data;
    }
    if (auto home = HomeFolder()) {
        return *home / ".local" / "share";
    }
    return std::nullopt;
}

// One entry of ~/.config/user-dirs.dirs, e.g. XDG_DESKTOP_DIR="$HOME/Schreibtisch".
std::optional<fs::path> UserDirFromFile(std::string_view key, const fs::path& home) {
    fs::path config;
    if (auto configHome = AbsoluteFromEnvironment("XDG_CONFIG_HOME")) {
        config = *configHome;
    } else {
        config = home / ".config";
    }
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    while (std::getline(in, line)) {
        const std::string_view text(line);
        if (!text.starts_with(key) || text.substr(key.size()).substr(0, 2) != "=\"") {
            continue;
        }
        std::string_view value = text.substr(key.size() + 2);
        const auto quote = value.find('"');
        if (quote == std::string_view::npos) {
            continue;
        }
        value = value.substr(0, quote);
        constexpr std::string_view homePrefix = "$HOME";
        if (value.starts_with(homePrefix)) {
            value.remove_prefix(homePrefix.size());
            while (value.starts_with('/')) {
                value.remove_prefix(1);
            }
            return home / fs::path(value);
        }
        if (fs::path(value).is_absolute()) {
            return fs::path(value);
        }
    }
    return std::nullopt;
}

std::string UserFolder(std::string_view key, const char* fallbackName) {
    const auto home = HomeFolder();
    if (!home) {
        return {};
    }
    const auto configured = UserDirFromFile(key, *home);
    return WithSeparator(configured ? *configured : *home / fallbackName);
}

std::string ProductFolder(std::string_view subfolder) {
    const auto data = DataHome();
    if (!data) {
        return {};
    }
    const fs::path folder = *data / fs::path(subfolder);
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder, error)) {
        return {};
    }
    return WithSeparator(folder);
}

std::string ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error || !program.has_parent_path()) {
        return {};
    }
    return WithSeparator(program.parent_path());
}

std::string TempFolder() {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    return error ? std::string() : WithSeparator(temp);
}

} // namespace

std::string GetStorageFolder(int kind) {
    switch (kind) {
    case sfProgram:
        return ProgramFolder();
    case sfAppData:
        return ProductFolder("ZephCalc");
    case sfSettings:
        return ProductFolder("ZephCalc/Einstellungen");
    case sfLists:
        return ProductFolder("ZephCalc/Letzte Listen");
    case sfDocuments:
        return UserFolder("XDG_DOCUMENTS_DIR", "Documents");
    case sfTemp:
        return TempFolder();
    case sfDesktop:
        return UserFolder("XDG_DESKTOP_DIR", "Desktop");
    case sfAppTemp:
        return ProductFolder("ZephCalc/tmp");
    case sfUpdate:
        return ProductFolder("ZephCalc/Update");
    default:
        return {};
    }
}
