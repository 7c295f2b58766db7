#pragma once
// The desktop launcher: "ZephCalc.desktop" in the user's desktop folder starts the program.

#include <QString>
#include <string>

inline constexpr char kLauncherFileName[] = "ZephCalc.desktop";

// The launcher's comment: the program's description and the maker's web address.
QString LauncherDescription();

// The icon file a launcher for `program` names: the icon installed alongside the program
// (<prefix>/share/icons/hicolor/48x48/apps/zephcalc.png for <prefix>/bin/<program>) when it
// is there, otherwise a copy of the built-in picture in the program's data folder, written
// when it is missing; the icon's theme name when neither can be had.
QString LauncherIconPath(const QString& program);

// Writes the launcher for `program` into `desktopFolder` (ending with a separator), replacing
// one that is there, in one step so a failure leaves the old file, and marks it executable as
// desktops ask before they start a launcher. Throws EStorageError when it cannot be written.
void WriteDesktopLauncher(const std::string& desktopFolder, const QString& program,
                          const QString& icon);

// Puts the launcher for the running program onto the user's desktop; false when the desktop
// folder is unknown or the file cannot be written.
bool CreateDesktopShortcut();
