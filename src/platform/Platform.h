#pragma once
// The platforms the Qt-free layers know how to store files and read numbers on. Each has its
// folder beside this file (posix/, windows/) implementing the interfaces of this folder; a
// platform without one must not build, as a silent stand-in would report saves as done that
// never reached the disk.

#if !defined(__unix__) && !defined(_WIN32)
#error                                                                                             \
    "No implementation of src/platform/ for this platform: add a folder beside posix/ and windows/"
#endif
