#pragma once
// What the command line asks of the program, decided before the window system is touched:
// the program's own options answer on the terminal and end it; Qt's general options (the
// platform, the display, the style, the session a session manager restores) go on to Qt.
// The texts are for a terminal and therefore UTF-8.

#include <string>
#include <string_view>
#include <vector>

enum class TCommandLineAction {
    Run,     // start the calculator
    Help,    // print Text on standard output, end with ExitCode 0
    Version, // print Text on standard output, end with ExitCode 0
    Error,   // print Text (the fault and the usage) on standard error, end with ExitCode 2
};

struct TCommandLineAnswer {
    TCommandLineAction Action = TCommandLineAction::Run;
    std::string Text;
    int ExitCode = 0;

    bool operator==(const TCommandLineAnswer&) const = default;
};

// The answer to the arguments that follow the program's name. A faulty argument wins over
// --help and --version, --help over --version, whatever their order.
TCommandLineAnswer AnswerCommandLine(const std::vector<std::string_view>& arguments);

// The short usage text --help prints.
std::string UsageText();
