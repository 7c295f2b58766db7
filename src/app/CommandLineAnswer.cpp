#include "CommandLineAnswer.h"

#include "core/CommandLine.h"

#include <algorithm>
#include <cstdio>

std::optional<int> AnswerOnTerminal(int argc, char** argv) {
    const TCommandLineAnswer answer =
        AnswerCommandLine(std::vector<std::string_view>(argv + std::min(argc, 1), argv + argc));
    if (answer.Action == TCommandLineAction::Run) {
        return std::nullopt;
    }
    std::FILE* stream = answer.Action == TCommandLineAction::Error ? stderr : stdout;
    // A help text that could not be written (a full disk, a closed pipe) is no success.
    const bool written = std::fputs(answer.Text.c_str(), stream) >= 0 && std::fflush(stream) == 0;
    return written ? answer.ExitCode : 1;
}
