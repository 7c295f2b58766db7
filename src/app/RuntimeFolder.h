#pragma once
// Where the program keeps what only lives while the user is logged in (the single-instance
// socket and its lock).

#include <string>

// The user's runtime folder: XDG_RUNTIME_DIR, or a folder of the user's own in the temporary
// folder, as Qt's programs use it. It must be the user's; its mode is made 0700 if others
// may enter it. Empty when there is no such folder.
std::string RuntimeFolder();
