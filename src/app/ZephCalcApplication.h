#pragma once
// The application object: loads the fonts the windows are drawn with and the German texts of
// Qt's own dialogs, and reports a fault
// that escapes an event handler (a floating-point fault of a calculation, a file that
// cannot be read) in a message box, after which the program goes on.

#include <QApplication>
#include <QTranslator>

// Loads the German texts of Qt's own dialogs into the translator; false when the system has
// no such translation.
bool LoadQtGermanTexts(QTranslator& translator);

class TZephCalcApplication : public QApplication {
    Q_OBJECT

public:
    TZephCalcApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Adds the fonts of the windows that the system's font configuration does not know.
    static void LoadFonts();

private:
    void ReportFault(const QString& text);

    QTranslator qtTexts_;
};
