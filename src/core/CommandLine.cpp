/*
 * Decides from the arguments alone whether the program runs, prints help or version, or stops with
 * an error. AnswerCommandLine walks the list once. It records -h and -v, lets Qt's known options
 * through and skips the value of those that take one. It returns a Fault at the first argument it
 * cannot place. Help and version are answered only after the whole list has passed, and both they
 * and Fault use UsageText.
 */
#include "CommandLine.h"

#include "base/ProgramVersion.h"

#include <algorithm>
#include <array>

namespace {

// Qt's general options that take the next argument as their value.
constexpr std::array<std::string_view, 14> kQtOptionsWithValue = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "name",          "title"};
// Qt's general options without a value.
constexpr std::array<std::string_view, 5> kQtFlags = {"reverse", "widgetcount", "nograb", "dograb",
                                                      "sync"};
// Qt's options that carry their value after '=' in the same argument.
constexpr std::array<std::string_view, 3> kQtOptionsWithJoinedValue = {
    "style=", "stylesheet=", "qmljsdebugger="};

// Matches exact names only; options with a joined value are tested by prefix in AnswerCommandLine
// instead.
template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

TCommandLineAnswer Fault(const std::string& message) {
    // Puts the program name before the message and the full usage after a blank line.
    return {TCommandLineAction::Error, "zephcalc: " + message + "\n\n" + UsageText(), 2};
}

std::string Quoted(std::string_view argument) {
    // Wraps the argument in a fixed opening and closing mark, written as UTF-8 bytes like every
    // terminal text here.
    return "\xE2\x80\x9E" + std::string(argument) + "\xE2\x80\x9C";
}

} // namespace

std::string UsageText() {
    return "Aufruf: zephcalc [OPTION]\xE2\x80\xA6\n"
           "Taschenrechner als schmale Leiste \xC3\xBC"
           "ber allen Fenstern. Ohne Option startet\n"
           "die Rechenleiste.\n"
           "\n"
           "Optionen:\n"
           "  -h, --help       diese Hilfe zeigen und beenden\n"
           "  -v, --version    die Version zeigen und beenden\n"
           "Die allgemeinen Optionen von Qt (etwa -platform, -display, -style, -session)\n"
           "gehen an Qt weiter.\n"
           "\n"
           "Daten: $XDG_DATA_HOME/ZephCalc, sonst ~/.local/share/ZephCalc\n"
           "  Einstellungen/    die Einstellungen (prg.def), die letzten Rechnungen\n"
           "                    (letzte Werte.txt) und der Schalter f\xC3\xBCr nur ein\n"
           "                    laufendes Programm (start.ini)\n"
           "  Letzte Listen/    die Liste aller Rechnungen jedes Laufs\n"
           "  tmp/              das Journal des laufenden Laufs\n"
           "\n"
           "Umgebung: XDG_DATA_HOME, XDG_RUNTIME_DIR, DISPLAY, WAYLAND_DISPLAY,\n"
           "          QT_QPA_PLATFORM\n"
           "Mehr auf der Handbuchseite: man zephcalc\n";
}

TCommandLineAnswer AnswerCommandLine(const std::vector<std::string_view>& arguments) {
    bool help = false;
    bool version = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            help = true;
            continue;
        }
        if (argument == "-v" || argument == "--version") {
            version = true;
            continue;
        }
        // An empty argument, a lone "-" and any word without a leading dash are rejected; the size
        // test runs before argument[0] is read.
        if (argument.size() < 2 || argument[0] != '-') {
            return Fault("unerwartetes Argument " + Quoted(argument));
        }
        // Qt takes its options with one dash or two.
        std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
        // Flags and "name=value" forms use up only this argument; "-style=fusion" matches the
        // "style=" prefix before the value-taking "style" is checked.
        if (Contains(kQtFlags, name) ||
            std::any_of(kQtOptionsWithJoinedValue.begin(), kQtOptionsWithJoinedValue.end(),
                        [name](std::string_view prefix) { return name.starts_with(prefix); })) {
            continue;
        }
        if (Contains(kQtOptionsWithValue, name)) {
            if (i + 1 == arguments.size()) {
                return Fault("die Option " + Quoted(argument) + " verlangt einen Wert");
            }
            // Skips the value, so in "-platform -h" the -h is the platform's value, not a request
            // for help.
            ++i;
            continue;
        }
        return Fault("unbekannte Option " + Quoted(argument));
    }
    if (help) {
        return {TCommandLineAction::Help, UsageText(), 0};
    }
    if (version) {
        return {TCommandLineAction::Version, std::string("zephcalc ") + kProgramVersion + "\n", 0};
    }
    // Without any of the program's own options the answer is the default: Run, no text, exit code
    // 0.
    return {};
}
