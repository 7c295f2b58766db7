#pragma once
// The folder service: names the per-user folders the program keeps its files in and creates
// the program's own folders on demand. Callers append a file name to the answer directly.

#include <string>

// The kinds of folder a caller can ask for.
enum TStorageFolder : int {
    sfProgram = 0,   // the folder of the running executable
    sfAppData = 1,   // <data home>/ZephCalc
    sfSettings = 2,  // <data home>/ZephCalc/Einstellungen: prg.def, letzte Werte.txt, start.ini
    sfLists = 3,     // <data home>/ZephCalc/Letzte Listen: the session logs
    sfDocuments = 4, // the user's documents folder
    sfTemp = 5,      // the system's temporary folder
    sfDesktop = 6,   // the user's desktop folder
    sfAppTemp = 7,   // <data home>/ZephCalc/tmp
    sfUpdate = 8,    // <data home>/ZephCalc/Update
};

// The folder of the given kind as a native path ending with the path separator, or the empty
// string when the folder is not available (unknown kind, no home folder, creation failed).
// The product folders below the data home are created with all missing parents each time
// they are asked for. The data home is $XDG_DATA_HOME when it is an absolute path, else
// ~/.local/share, and %APPDATA% on Windows; documents and desktop come from the XDG user
// folders, on Windows from the shell.
std::string GetStorageFolder(int kind);
