#pragma once
// Where the program keeps what only lives while the user is logged in (the single-instance
// socket and its lock).

#include <string>

// The user's runtime folder, without a trailing separator. XDG_RUNTIME_DIR when it is the
// user's folder and nobody else may write into it; its mode is never changed. Otherwise the
// user's own "runtime-<user>" in the temporary folder as Qt's programs use it, made without
// following a link, and taken only when it belongs to the user with mode 0700. Otherwise
// the program's own temporary folder below the user's data folder, so that another user who
// takes the name in the shared temporary folder cannot switch the single-instance rule off.
// Empty when none of them is usable.
std::string RuntimeFolder();
