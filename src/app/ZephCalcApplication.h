#pragma once
// The application object: loads the fonts the windows are drawn with and has Qt's own texts
// speak German when they are first needed.

#include <QApplication>

class TZephCalcApplication : public QApplication {
    Q_OBJECT

public:
    TZephCalcApplication(int& argc, char** argv);

    // Adds the fonts of the windows that the system's font configuration does not know.
    static void LoadFonts();
};
