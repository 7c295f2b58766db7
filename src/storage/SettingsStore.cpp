/*
 * Loads the settings and history files of one folder when the window starts and writes them back
 * when it closes. Loading catches each file's EStorageError in its own try block, so a damaged
 * settings file does not keep the history from being read, and returns the failures alongside the
 * values. Saving checks the folder and the free space before any file is touched. It then moves an
 * unreadable old file aside and replaces each file atomically, the settings file first.
 */
#include "SettingsStore.h"

#include "HistoryFile.h"
#include "StorageFiles.h"

#include <cerrno>
#include <cstdint>
#include <string>

TStoredSettings LoadSettingsFiles(const std::string& folder) {
    TStoredSettings stored;
    try {
        // With no settings file the function returns at once, so the history stays empty as well.
        const std::unique_ptr<std::istream> settings = OpenIfExists(folder + kSettingsFileName);
        if (!settings) {
            return stored;
        }
        stored.Settings = ReadSettings(*settings);
    } catch (const EStorageError& failure) {
        // The history is the user's work of earlier days: an unreadable settings file must
        // not keep it from the list, which the close writes back over the history file.
        stored.SettingsFailure = failure;
    }
    try {
        if (const std::unique_ptr<std::istream> history = OpenIfExists(folder + kHistoryFileName)) {
            stored.History = SelectHistoryItems(
                ReadTextLines(*history, kHistoryLinesLoaded, kHistoryMaxLineLength));
        }
    } catch (const EStorageError& failure) {
        stored.HistoryFailure = failure;
    }
    return stored;
}

void SaveSettingsFiles(const std::string& folder, const TSettingsValues& values,
                       std::string_view historyText) {
    if (folder.empty()) {
        throw EStorageError(kSettingsFileName,
                            "der Ordner der Einstellungen ist nicht verf\u00fcgbar");
    }
    // FreeSpace gives -1 when the amount cannot be found, and that case gets its own message
    // instead of the one for too little space.
    const std::int64_t free = FreeSpace(folder);
    if (free < 0) {
        throw EStorageError(
            folder + kSettingsFileName,
            "der freie Speicherplatz des Laufwerks l\u00e4sst sich nicht ermitteln");
    }
    if (!EnoughFreeSpace(free)) {
        const std::string bytesFree = std::to_string(free) + " Bytes frei";
        // SystemReason may be empty, and then the byte count alone is the reason. Example: with
        // 1024 bytes free the reason reads "<system text> (1024 Bytes frei)".
        const std::string noSpace = SystemReason(ENOSPC);
        throw EStorageError(folder + kSettingsFileName,
                            noSpace.empty() ? bytesFree : noSpace + " (" + bytesFree + ")");
    }
    KeepAsideIfUnreadable(folder + kSettingsFileName);
    SaveFileAtomically(folder + kSettingsFileName, EncodeSettings(values));
    // An empty history text leaves the existing history file untouched instead of emptying it.
    if (!historyText.empty()) {
        KeepAsideIfUnreadable(folder + kHistoryFileName);
        SaveFileAtomically(folder + kHistoryFileName, historyText);
    }
}
