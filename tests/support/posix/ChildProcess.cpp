#include "../ChildProcess.h"

#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace testsupport {

int RunCurrentTestInChild(const std::string& word) {
    std::string filter = detail::CurrentTestFilter();
    std::string brief = detail::kBrief;
    // Linux's name of the running program; elsewhere the start fails, and with it the test.
    std::string program = "/proc/self/exe";
    std::vector<char*> arguments{program.data(), filter.data(), brief.data(), nullptr};
    // This environment without any word of an earlier child, and with this one's.
    const std::string prefix = std::string(detail::kWordVariable) + "=";
    std::string assignment = prefix + word;
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, prefix.c_str(), prefix.size()) != 0) {
            environment.push_back(*entry);
        }
    }
    environment.push_back(assignment.data());
    environment.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(),
                    environment.data()) != 0) {
        return -1;
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

std::optional<std::string> ChildWord() {
    const char* word = std::getenv(detail::kWordVariable);
    return word != nullptr ? std::optional<std::string>(word) : std::nullopt;
}

void EndAbruptly(int code) {
    _exit(code);
}

} // namespace testsupport
