/*
 * Starts this test program again as a child that runs only the current test, handing it a word
 * through an environment variable. The parent blocks until the child ends and returns its exit
 * code.
 */
#include "../ChildProcess.h"

#include "platform/windows/WideText.h"

#include <cstdlib>
#include <windows.h>

namespace testsupport {

namespace {

// Doubles the buffer while GetModuleFileNameW fills it completely, because a return equal to the
// buffer size means the path was cut off; for example, 260 becomes 520.
std::wstring OwnProgram() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

int RunCurrentTestInChild(const std::string& word) {
    const std::wstring program = OwnProgram();
    // The program path is quoted so that spaces in it stay part of the first argument.
    std::wstring commandLine = L"\"" + program + L"\" " +
                               platform::Wide(detail::CurrentTestFilter()) + L" " +
                               platform::Wide(detail::kBrief);
    // The child inherits this environment; the word is in it only while the child starts.
    const std::wstring variable = platform::Wide(detail::kWordVariable);
    // The variable is set only around CreateProcessW and removed right after, whether or not the
    // start worked, so the parent itself never keeps it.
    SetEnvironmentVariableW(variable.c_str(), platform::Wide(word).c_str());
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr,
                                        FALSE, 0, nullptr, nullptr, &startup, &process);
    SetEnvironmentVariableW(variable.c_str(), nullptr);
    if (!started) {
        return -1;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    const BOOL known = GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // -1 comes only when the exit code cannot be fetched; a child ended by TerminateProcess
    // reports the code it was given.
    return known ? static_cast<int>(code) : -1;
}

std::optional<std::string> ChildWord() {
    const std::wstring variable = platform::Wide(detail::kWordVariable);
    // The first call returns the size needed including the terminating null, or 0 when the
    // variable is absent.
    const DWORD size = GetEnvironmentVariableW(variable.c_str(), nullptr, 0);
    if (size == 0) {
        return std::nullopt;
    }
    std::wstring word(size, L'\0');
    // The second call returns the length without the null, so the resize drops it.
    word.resize(GetEnvironmentVariableW(variable.c_str(), word.data(), size));
    return platform::Utf8(word);
}

void EndAbruptly(int code) {
    // As Task Manager's end of a process would: nothing of this process runs after it.
    TerminateProcess(GetCurrentProcess(), static_cast<UINT>(code));
    // Reached only if TerminateProcess returns, so the function still never returns.
    std::abort();
}

} // namespace testsupport
