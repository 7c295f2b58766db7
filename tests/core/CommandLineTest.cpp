/*
 * Tests for how the program answers its command line: whether to start, print help, print the
 * version or report a fault; which exit code goes with each; and what text is printed. Qt's own
 * options, and the values they take, must pass through to a normal start. Short aliases keep the
 * table of actions compact.
 */
#include "core/CommandLine.h"

#include "base/ProgramVersion.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

constexpr auto kRun = TCommandLineAction::Run;
constexpr auto kHelp = TCommandLineAction::Help;
constexpr auto kVersion = TCommandLineAction::Version;
constexpr auto kError = TCommandLineAction::Error;

} // namespace

// Each case gives the expected action, the exit code (0, or 2 for a fault) and the first printed
// line. The version line is compared without its closing newline because only the first line is
// cut out. Help wins over version in either order, but any fault wins over help. A Qt option's
// value is consumed, so a "-h" given as a value is not read as help.
TEST(CommandLine, DecidesEveryCommandLine) {
    const std::string version = std::string("zephcalc ") + kProgramVersion + "\n";
    const struct {
        const char* name;
        std::vector<std::string_view> arguments;
        TCommandLineAction action;
        int exitCode;
        std::string firstLine; // of the text printed, empty for a start
    } cases[] = {
        {"no arguments", {}, kRun, 0, ""},
        {"--help", {"--help"}, kHelp, 0, "Aufruf: zephcalc [OPTION]\xE2\x80\xA6"},
        {"-h", {"-h"}, kHelp, 0, "Aufruf: zephcalc [OPTION]\xE2\x80\xA6"},
        {"--version", {"--version"}, kVersion, 0, version.substr(0, version.size() - 1)},
        {"-v", {"-v"}, kVersion, 0, version.substr(0, version.size() - 1)},
        {"help wins over version",
         {"-v", "--help"},
         kHelp,
         0,
         "Aufruf: zephcalc [OPTION]\xE2\x80\xA6"},
        // What a session manager restarts the program with: Qt's -session and its key.
        {"session restore", {"-session", "10d2c5e1a4000171", "-name", "zephcalc"}, kRun, 0, ""},
        {"Qt's platform and display", {"-platform", "xcb", "--display", ":1"}, kRun, 0, ""},
        {"Qt's style, joined and apart", {"-style=fusion", "-style", "windows"}, kRun, 0, ""},
        {"Qt's flags", {"-reverse", "-sync", "--nograb"}, kRun, 0, ""},
        {"Qt's option value looking like ours", {"-qwindowtitle", "-h"}, kRun, 0, ""},
        {"unknown long option",
         {"--hilfe"},
         kError,
         2,
         "zephcalc: unbekannte Option \xE2\x80\x9E--hilfe\xE2\x80\x9C"},
        {"unknown short option",
         {"-x"},
         kError,
         2,
         "zephcalc: unbekannte Option \xE2\x80\x9E-x\xE2\x80\x9C"},
        {"an option's name cut short",
         {"-plat", "xcb"},
         kError,
         2,
         "zephcalc: unbekannte Option \xE2\x80\x9E-plat\xE2\x80\x9C"},
        {"a bare --", {"--"}, kError, 2, "zephcalc: unbekannte Option \xE2\x80\x9E--\xE2\x80\x9C"},
        // The sibling program's position is its own argument, never this program's.
        {"the sibling program's position",
         {"1404|66"},
         kError,
         2,
         "zephcalc: unerwartetes Argument \xE2\x80\x9E"
         "1404|66\xE2\x80\x9C"},
        {"a lone dash",
         {"-"},
         kError,
         2,
         "zephcalc: unerwartetes Argument \xE2\x80\x9E-\xE2\x80\x9C"},
        {"Qt's option without its value",
         {"-platform"},
         kError,
         2,
         "zephcalc: die Option \xE2\x80\x9E-platform\xE2\x80\x9C verlangt einen Wert"},
        {"a fault wins over help",
         {"--help", "--bogus"},
         kError,
         2,
         "zephcalc: unbekannte Option \xE2\x80\x9E--bogus\xE2\x80\x9C"},
    };
    for (const auto& c : cases) {
        const TCommandLineAnswer answer = AnswerCommandLine(c.arguments);
        EXPECT_EQ(answer.Action, c.action) << c.name;
        EXPECT_EQ(answer.ExitCode, c.exitCode) << c.name;
        // When the text has no newline, find gives npos and substr keeps the whole text. That way
        // an empty text for a start compares equal to "".
        EXPECT_EQ(answer.Text.substr(0, answer.Text.find('\n')), c.firstLine) << c.name;
        if (c.action == kError) {
            // The fault, an empty line, then the usage.
            EXPECT_EQ(answer.Text.substr(answer.Text.find("\n\n") + 2), UsageText()) << c.name;
        }
    }
    // The full version answer is the program name, the version and one closing newline.
    EXPECT_EQ(AnswerCommandLine({"--version"}).Text, version);
}

// The usage text must name both option pairs, the data folders and the file, and the environment
// variables it reads. No line of it may be wider than 80 columns.
TEST(CommandLine, UsageNamesOptionsDataAndEnvironmentWithinATerminalsWidth) {
    const std::string usage = UsageText();
    for (const char* part : {"-h, --help", "-v, --version", "~/.local/share/ZephCalc",
                             "Einstellungen/", "Letzte Listen/", "start.ini", "XDG_DATA_HOME",
                             "XDG_RUNTIME_DIR", "DISPLAY", "QT_QPA_PLATFORM"}) {
        EXPECT_NE(usage.find(part), std::string::npos) << part;
    }
    std::istringstream lines(usage);
    for (std::string line; std::getline(lines, line);) {
        // Columns, not bytes: every UTF-8 character has exactly one lead byte.
        const auto columns =
            std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_LE(columns, 80) << line;
    }
}
