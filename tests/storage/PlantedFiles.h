#pragma once
// What the storage tests plant and change around the files under test. Windows has no pipes
// in the file system, no owner a test may give a file to and no alarm: there these report
// that they could not, and the tests leave out what needs them.

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#ifdef __unix__
#include <sys/stat.h>
#include <unistd.h>
#endif

// A named pipe at `path`; false where the file system has none.
inline bool MakePipe(const std::filesystem::path& path) {
#ifdef __unix__
    return mkfifo(path.c_str(), 0600) == 0;
#else
    (void)path;
    return false;
#endif
}

// Gives the file to the user "nobody"; only root can, and only on POSIX systems.
inline bool GiveAway(const std::filesystem::path& path) {
#ifdef __unix__
    return chown(path.c_str(), 65534, 65534) == 0;
#else
    (void)path;
    return false;
#endif
}

// A link at `path` to `target`; false where links need rights the user lacks.
inline bool MakeLink(const std::filesystem::path& target, const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_symlink(target, path, error);
    return !error;
}

// Ends the test program after `seconds` unless called again with 0: opening a pipe for reading
// would wait for a writer for ever. Without pipes there is nothing to wait for.
inline void EndAfter(unsigned seconds) {
#ifdef __unix__
    alarm(seconds);
#else
    (void)seconds;
#endif
}

inline void SetEnvironment(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    setenv(name, value.c_str(), 1);
#endif
}

// Sets an environment variable for the life of the object, then puts back what was there.
class TEnvironmentValue {
public:
    TEnvironmentValue(const char* name, const std::string& value) : name_(name) {
        if (const char* before = std::getenv(name)) {
            before_ = before;
        }
        SetEnvironment(name, value);
    }
    ~TEnvironmentValue() {
        if (before_) {
            SetEnvironment(name_, *before_);
        } else {
#ifdef _WIN32
            _putenv_s(name_, "");
#else
            unsetenv(name_);
#endif
        }
    }
    TEnvironmentValue(const TEnvironmentValue&) = delete;
    TEnvironmentValue& operator=(const TEnvironmentValue&) = delete;

private:
    const char* name_;
    std::optional<std::string> before_;
};
