#pragma once
// The first thing the program does: answers --help, --version and a faulty command line on the
// terminal, before the single-instance hand-over, the display or any file is touched.

#include <optional>

// The exit code when the command line ends the program here; nothing when it should start.
std::optional<int> AnswerOnTerminal(int argc, char** argv);
