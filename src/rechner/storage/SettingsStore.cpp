/*
 * Loads and saves the settings file and the history file in a folder. Loading reads the history
 * only when a settings file exists, and it keeps a history failure beside the loaded settings
 * instead of throwing it. Saving first checks the folder and its free space, then writes each file
 * through SaveFileAtomically.
 */
#include "SettingsStore.h"

#include "HistoryFile.h"
#include "StorageFiles.h"

#include <cerrno>
#include <cstdint>
#include <string>
#include <system_error>

TStoredSettings LoadSettingsFiles(const std::string& folder) {
    TStoredSettings stored;
    std::optional<std::ifstream> settings = OpenIfExists(folder + kSettingsFileName);
    if (!settings) {
        return stored;
    }
    stored.Settings = ReadSettings(*settings);
    try {
        // Only history errors are caught here; a failure to open or read the settings file reaches
        // the caller.
        if (std::optional<std::ifstream> history = OpenIfExists(folder + kHistoryFileName)) {
            stored.History = SelectHistoryItems(ReadTextLines(*history, kHistoryLinesLoaded));
        }
    } catch (const EStorageError& failure) {
        stored.HistoryFailure = failure;
    }
    return stored;
}

void SaveSettingsFiles(const std::string& folder, const TSettingsValues& values,
                       const std::vector<AnsiString>& history) {
    if (folder.empty()) {
        throw EStorageError(kSettingsFileName, "the settings folder is not available");
    }
    const std::int64_t free = FreeSpace(folder);
    // FreeSpace gives -1 when the space is unknown, which also fails this check and selects the
    // first message.
    if (!EnoughFreeSpace(free)) {
        throw EStorageError(folder + kSettingsFileName,
                            free < 0 ? "the free space of the drive cannot be determined"
                                     : std::generic_category().message(ENOSPC) + " (" +
                                           std::to_string(free) + " bytes free)");
    }
    KeepAsideIfUnreadable(folder + kSettingsFileName);
    SaveFileAtomically(folder + kSettingsFileName, EncodeSettings(values));
    // An empty history leaves any existing history file as it is.
    if (!history.empty()) {
        KeepAsideIfUnreadable(folder + kHistoryFileName);
        SaveFileAtomically(folder + kHistoryFileName, EncodeHistory(history));
    }
}
