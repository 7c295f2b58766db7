// The user, the runtime folder and the instance lock on POSIX systems.

#include "platform/PlatformRuntime.h"

#ifndef __unix__
#error "posix/ is the implementation for POSIX systems only"
#endif

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

std::string UserName() {
    const passwd* user = getpwuid(geteuid());
    return user != nullptr ? std::string(user->pw_name) : std::to_string(geteuid());
}

// A folder of the user that nobody else may write into.
bool IsPrivateFolder(const struct stat& status) {
    return S_ISDIR(status.st_mode) && status.st_uid == geteuid() &&
           (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool IsPrivateFolder(const std::string& folder) {
    struct stat status {};
    return !folder.empty() && stat(folder.c_str(), &status) == 0 && IsPrivateFolder(status);
}

// "$TMPDIR/runtime-<user>": created when missing; a link under the name is never followed,
// and the mode of a folder that was there before is left as it is.
bool UsableTemporaryRuntimeFolder(const std::string& folder) {
    const bool created = mkdir(folder.c_str(), 0700) == 0;
    const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    struct stat status {};
    bool usable =
        fstat(handle, &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == geteuid();
    // Only the folder made here may be set to 0700 (a umask may have taken bits away).
    if (usable && created && (status.st_mode & 0777) != 0700) {
        usable = fchmod(handle, 0700) == 0;
    } else {
        usable = usable && (status.st_mode & 0777) == 0700;
    }
    close(handle);
    return usable;
}

std::string WithoutSeparator(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

} // namespace

std::string UserIdentity() {
    return std::to_string(getuid());
}

std::string RuntimeFolder(std::string_view, const std::function<std::string()>& fallback) {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        if (IsPrivateFolder(runtime)) {
            return WithoutSeparator(runtime);
        }
    }
    const char* temp = std::getenv("TMPDIR");
    const std::string shared =
        std::string(temp != nullptr && *temp ? temp : "/tmp") + "/runtime-" + UserName();
    if (UsableTemporaryRuntimeFolder(shared)) {
        return shared;
    }
    const std::string own = WithoutSeparator(fallback());
    return IsPrivateFolder(own) ? own : std::string();
}

TInstanceLock::TInstanceLock(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    file_ = descriptor >= 0 ? descriptor : kNoFile;
}

TInstanceLock::TTry TInstanceLock::TryTake() {
    if (LockExclusive(file_, false)) {
        return TTry::Taken;
    }
    return errno == EWOULDBLOCK || errno == EINTR ? TTry::HeldElsewhere : TTry::Failed;
}

} // namespace platform
