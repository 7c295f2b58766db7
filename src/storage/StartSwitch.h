#pragma once
// The single-instance switch "start.ini" of the settings folder: one character, 'y' or 'n'.

#include <optional>
#include <string>

inline constexpr char kStartSwitchFileName[] = "start.ini";

// Whether only one copy may run, from the file's content (nothing when there is no file):
// no file means yes; otherwise only a lower-case 'y' as first character means yes, so an
// empty file, 'n', 'Y' or anything else means no.
bool SingleInstanceWanted(const std::optional<std::string>& content);

// The first character of "start.ini" in `folder`, an empty string for an empty file, or
// nothing when there is no file. Throws EStorageError when the file cannot be read.
std::optional<std::string> ReadStartSwitch(const std::string& folder);

// Creates or replaces "start.ini" in `folder` with the one character 'y' or 'n' and no line
// end. The file is replaced atomically, so a failure leaves the old content; throws
// EStorageError with the path and the reason.
void WriteStartSwitch(const std::string& folder, bool singleInstance);
