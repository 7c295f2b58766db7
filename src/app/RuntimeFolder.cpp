#include "RuntimeFolder.h"

#include "storage/StorageFolders.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string RuntimeFolder() {
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime != nullptr && *runtime) {
        if (IsPrivateFolder(runtime)) {
            return WithoutSeparator(runtime);
        }
    }
    const char* temp = std::getenv("TMPDIR");
    const std::string fallback =
        std::string(temp != nullptr && *temp ? temp : "/tmp") + "/runtime-" + UserName();
    if (UsableTemporaryRuntimeFolder(fallback)) {
        return fallback;
    }
    const std::string own = WithoutSeparator(GetStorageFolder(sfAppTemp));
    return IsPrivateFolder(own) ? own : std::string();
}
