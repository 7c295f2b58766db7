#pragma once
// Where the program keeps what only lives while the user is logged in (the single-instance
// socket and its lock).

#include <string>

// The user's runtime folder, without a trailing separator, as the platform names it (the
// session's runtime folder, or a private one the program makes), otherwise the program's own
// temporary folder below the user's data folder when nobody else may write into it. Empty
// when none of them is usable.
std::string RuntimeFolder();
