#include "SettingsStore.h"

#include "HistoryFile.h"
#include "StorageFiles.h"

#include <cerrno>
#include <system_error>

TStoredSettings LoadSettingsFiles(const std::string& folder) {
    TStoredSettings stored;
    std::optional<std::ifstream> settings = OpenIfExists(folder + kSettingsFileName);
    if (!settings) {
        return stored;
    }
    stored.Settings = ReadSettings(*settings);
    if (std::optional<std::ifstream> history = OpenIfExists(folder + kHistoryFileName)) {
        stored.History = SelectHistoryItems(ReadTextLines(*history, kHistoryLinesLoaded));
    }
    return stored;
}

TSaveOutcome SaveSettingsFiles(const std::string& folder, const TSettingsValues& values,
                               const std::vector<AnsiString>& history) {
    if (folder.empty()) {
        throw EStorageError(folder, std::generic_category().message(ENOENT));
    }
    if (!EnoughFreeSpace(FreeSpace(folder))) {
        return TSaveOutcome::TooLittleSpace;
    }
    SaveFileAtomically(folder + kSettingsFileName, EncodeSettings(values));
    if (!history.empty()) {
        SaveFileAtomically(folder + kHistoryFileName, EncodeHistory(history));
    }
    return TSaveOutcome::Saved;
}
