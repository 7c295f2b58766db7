#pragma once
// The text of a desktop launcher file (freedesktop.org desktop entry), UTF-8 throughout.

#include <string>

struct TDesktopEntry {
    std::string Name;
    std::string Program; // full path of the executable, unquoted
    std::string Comment;
    std::string Icon;        // full path of the icon file
    std::string WindowClass; // the X11 class of the program's windows, by which the desktop
                             // knows them as the launcher's
};

// A string value as a desktop entry stores it: backslash, line feed, carriage return and
// tab written as the escapes \\, \n, \r and \t, so the value stays on its line.
std::string DesktopEntryString(const std::string& value);

// `path` as the one argument of an Exec key: quoted in double quotes when it holds a reserved
// character (space, tab, line end, " ' \ > < ~ | & ; $ * ? # ( ) `), with " ` $ and \ escaped
// by a backslash inside the quotes, every % doubled, and the result escaped as a string
// value. Reading the key back with the desktop entry rules gives `path` again.
std::string DesktopExecArgument(const std::string& path);

// The whole launcher file: the [Desktop Entry] group of an application entry.
std::string DesktopEntryText(const TDesktopEntry& entry);
