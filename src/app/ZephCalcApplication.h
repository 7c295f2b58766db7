#pragma once
// The application object: loads the fonts the windows are drawn with and the German texts of
// Qt's own dialogs.

#include <QApplication>
#include <QTranslator>

// Loads the German texts of Qt's own dialogs into the translator; false when the system has
// no such translation.
bool LoadQtGermanTexts(QTranslator& translator);

class TZephCalcApplication : public QApplication {
    Q_OBJECT

public:
    TZephCalcApplication(int& argc, char** argv);

    // Adds the fonts of the windows that the system's font configuration does not know.
    static void LoadFonts();

private:
    QTranslator qtTexts_;
};
