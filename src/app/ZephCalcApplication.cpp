#include "ZephCalcApplication.h"

#include "base/ProgramVersion.h"
#include "base/StartTimeline.h"
#include "base/qt/QtGermanTexts.h"

#include <QFont>
#include <QFontDatabase>

// Tahoma and Marlett come with the Wine fonts, in a folder the font configuration does not
// scan. Without them the windows are drawn with the nearest font the system has. The bold
// Tahoma of that folder stays out: its outlines are hardly heavier than the regular ones
// (only its small bitmaps are bold, and smoothed text does not use them), so bold captions
// looked regular. Without it, bold Tahoma is the regular face drawn heavier.
void TZephCalcApplication::LoadFonts() {
    const QString folder = QStringLiteral("/usr/share/wine/fonts/");
    for (const char* file : {"tahoma.ttf", "marlett.ttf"}) {
        QFontDatabase::addApplicationFont(folder + QLatin1String(file));
    }
    // Fixed-width texts stay fixed-width where Lucida Console is missing; the bitmap-only
    // MS Sans Serif is refused, Tahoma is its outline successor.
    QFont::insertSubstitution(QStringLiteral("Lucida Console"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"));
}

TZephCalcApplication::TZephCalcApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationVersion(QString::fromLatin1(kProgramVersion));
    // The desktop finds the menu entry of a window by its X11 class (Qt's application name)
    // or, under Wayland, by its app id; both name the entry, whatever the program file is
    // called.
    setApplicationName(QString::fromLatin1(kDesktopId));
    setDesktopFileName(QString::fromLatin1(kDesktopId));
    MarkStartPoint("Qt application made");
    LoadFonts();
    MarkStartPoint("fonts loaded");
    // The whole interface speaks German, whatever the system's language: so do Qt's own
    // dialogs and context menus, once they are needed.
    QtGermanTexts::LoadWhenNeeded();
}
