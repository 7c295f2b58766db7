#pragma once
// The per-user folders the system names. The product's own folders below them are the storage
// layer's business.

#include "platform/Platform.h"

#include <filesystem>
#include <optional>

namespace platform {

// Where programs keep their per-user data: $XDG_DATA_HOME (or ~/.local/share) on POSIX,
// %APPDATA% on Windows.
std::optional<std::filesystem::path> DataHome();
// The user's documents and desktop folders.
std::optional<std::filesystem::path> DocumentsFolder();
std::optional<std::filesystem::path> DesktopFolder();
// The running executable.
std::optional<std::filesystem::path> ProgramFile();

} // namespace platform
