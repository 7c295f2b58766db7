/*
 * Builds the text of an application launcher file. Each value is escaped so that it stays on its
 * own line, and the program path first gets the Exec key's quoting and escaping and is then
 * escaped as a string value.
 */
#include "DesktopEntry.h"

#include <string_view>

std::string DesktopEntryString(const std::string& value) {
    std::string out;
    out.reserve(value.size());
    for (char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string DesktopExecArgument(const std::string& path) {
    // Any one of these characters makes the whole path quoted.
    constexpr std::string_view reserved = " \t\n\r\"'\\><~|&;$*?#()`";
    const bool quote = path.find_first_of(reserved) != std::string::npos;
    std::string argument;
    if (quote) {
        argument += '"';
    }
    for (char c : path) {
        if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) {
            argument += '\\';
        }
        argument += c;
        // A % is doubled whether or not the path is quoted, since a single % starts a field code
        // in Exec.
        if (c == '%') {
            argument += '%';
        }
    }
    if (quote) {
        argument += '"';
    }
    // The quote escapes come first and are then escaped again as a string value, so a backslash in
    // a quoted path ends up as four: a\b c becomes "a\\\\b c".
    return DesktopEntryString(argument);
}

std::string DesktopEntryText(const TDesktopEntry& entry) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Version=1.0\n"
           "Name=" +
           DesktopEntryString(entry.Name) + "\nComment=" + DesktopEntryString(entry.Comment) +
           "\nExec=" + DesktopExecArgument(entry.Program) +
           "\nIcon=" + DesktopEntryString(entry.Icon) +
           "\nTerminal=false\nStartupWMClass=" + DesktopEntryString(entry.WindowClass) + "\n";
}
