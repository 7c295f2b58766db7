#pragma once
// The user's folders as the session's environment or, failing that, the shell names them.

#include <filesystem>
#include <optional>
#include <shlobj.h>

namespace platform {

// The folder the environment variable `variable` holds when it is an absolute path (the
// user may point it elsewhere), else the shell's known folder `id`.
std::optional<std::filesystem::path> SessionFolder(const wchar_t* variable, REFKNOWNFOLDERID id);

// The shell's known folder `id`.
std::optional<std::filesystem::path> KnownFolder(REFKNOWNFOLDERID id);

} // namespace platform
