#pragma once
// Loading and saving the settings file and the history file of the settings folder as the
// main window does it when it is first shown and when it closes.

#include "SettingsFile.h"
#include "StorageFiles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TStoredSettings {
    // Nothing when there is no settings file or it could not be read.
    std::optional<TSettingsRead> Settings;
    std::vector<AnsiString> History; // the drop-down items to append, newest first
    // The settings file exists but could not be opened or read; the history is read all the
    // same.
    std::optional<EStorageError> SettingsFailure;
    // The history file exists but could not be opened; the settings are read all the same.
    std::optional<EStorageError> HistoryFailure;
};

// Reads both files of `folder` (a folder as GetStorageFolder gives it; an empty one means
// the current directory). The history is read only when a settings file exists, also when
// that file is damaged or cannot be read at all. A file that exists but cannot be opened is
// reported in SettingsFailure or HistoryFailure; nothing is thrown.
TStoredSettings LoadSettingsFiles(const std::string& folder);

// Writes the settings file and, when `historyText` is not empty, the history file with that
// text (EncodeHistory gives it). Each file is replaced only once its new content is
// completely on the disk; one that exists but cannot be read is kept aside first
// (KeepAsideIfUnreadable), so nothing the user had is lost. With 4096 bytes or less free (or an
// unknown amount) nothing is written. Throws EStorageError naming the settings file when the
// folder is not available or too little space is free, and naming the file that failed when a
// file cannot be written, so the user learns that the run was not kept.
void SaveSettingsFiles(const std::string& folder, const TSettingsValues& values,
                       std::string_view historyText);
