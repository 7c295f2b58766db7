#pragma once
// What the copies of the program one user runs share while the user is logged in: who the user
// is, a folder nobody else may write into, and a lock that one copy at a time can hold.

#include "platform/PlatformFiles.h"

#include <functional>
#include <string>
#include <string_view>

namespace platform {

// The running user as the system names it for good: the user id on POSIX systems, the
// security identifier (SID) on Windows.
std::string UserIdentity();

// The user's private folder for what only lives while the user is logged in, without a
// trailing separator; `programFolder` names the program's own folder where the system has no
// such folder shared by all programs.
//
// POSIX: XDG_RUNTIME_DIR when it is the user's folder and nobody else may write into it; its
// mode is never changed. Otherwise the user's own "runtime-<user>" in the temporary folder as
// Qt's programs use it, made without following a link, and taken only when it belongs to the
// user with mode 0700.
// Windows: "<programFolder>" in the user's local application data (%LOCALAPPDATA%), made when
// missing, taken only when it is a folder of the user and no link.
//
// Otherwise `fallback()`, when that is a folder of the user that nobody else may write into,
// so that another user who takes a shared name cannot switch the single-instance rule off.
// Empty when none of them is usable.
std::string RuntimeFolder(std::string_view programFolder,
                          const std::function<std::string()>& fallback);

// A lock on a file that one copy of the program holds for as long as it runs; the system
// releases it when the copy ends, also when it is killed. Two locks on one file exclude each
// other, also within one process.
class TInstanceLock {
public:
    // Opens the lock file `path`, made for the user alone when missing; a link under the name
    // is never followed.
    explicit TInstanceLock(const std::string& path);
    ~TInstanceLock() {
        if (IsOpen()) {
            CloseFile(file_);
        }
    }
    TInstanceLock(const TInstanceLock&) = delete;
    TInstanceLock& operator=(const TInstanceLock&) = delete;

    bool IsOpen() const { return file_ != kNoFile; }

    enum class TTry {
        Taken,         // this lock holds the file now
        HeldElsewhere, // another holds it (or the attempt was interrupted): try again later
        Failed,        // the system refused the lock
    };
    // Takes the lock without waiting.
    TTry TryTake();

private:
    TFile file_ = kNoFile;
};

} // namespace platform
