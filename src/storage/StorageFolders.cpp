/*
 * Maps each folder kind to a path or to an empty string. Every non-empty answer passes through
 * WithSeparator, so it ends in the native separator and a file name can be appended directly. The
 * product folders are built from the platform's data home, and their missing parents are created
 * on every request, so a folder removed while the program runs is made again.
 */
#include "StorageFolders.h"

#include "platform/PlatformFolders.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace fs = std::filesystem;

namespace {

constexpr char kSeparator = static_cast<char>(fs::path::preferred_separator);

std::string WithSeparator(const fs::path& folder) {
    std::string text = folder.string();
    // A path that already ends in the separator is left unchanged, so it never ends with two
    // separators.
    if (text.empty() || text.back() != kSeparator) {
        text += kSeparator;
    }
    return text;
}

std::string UserFolder(const std::optional<fs::path>& folder) {
    return folder ? WithSeparator(*folder) : std::string();
}

std::string ProductFolder(std::string_view subfolder) {
    const auto data = platform::DataHome();
    if (!data) {
        return {};
    }
    const fs::path folder = *data / fs::path(subfolder).make_preferred();
    std::error_code error;
    fs::create_directories(folder, error);
    // The is_directory check ensures that a usable folder exists before its path is returned, for
    // example when a plain file already has that name.
    if (error || !fs::is_directory(folder, error)) {
        return {};
    }
    return WithSeparator(folder);
}

std::string ProgramFolder() {
    const auto program = platform::ProgramFile();
    // Without a parent path the program file has no folder to return.
    if (!program || !program->has_parent_path()) {
        return {};
    }
    return WithSeparator(program->parent_path());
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
        return UserFolder(platform::DocumentsFolder());
    case sfTemp:
        return TempFolder();
    case sfDesktop:
        return UserFolder(platform::DesktopFolder());
    case sfAppTemp:
        return ProductFolder("ZephCalc/tmp");
    case sfUpdate:
        return ProductFolder("ZephCalc/Update");
    default:
        return {};
    }
}
