// The yardsticks for the start-up time and memory: a bare Qt Widgets program with the
// calculator's fonts set up and a frameless, always-on-top window of the calculator's size,
// shown as soon as the application exists. bench_bare_window holds an empty line edit.
// bench_bare_controls holds the Qt controls of the strip's first row instead, without the
// program: the editable combo box of the input line in its font, and the line edit of the
// decimal places showing its digits in Tahoma. bench_bare_strip is the floor of the strip's
// design alone: the same window with an editable combo box and a line edit in Qt's own fonts,
// without the program's font setup.
#ifndef ZC_BARE_STRIP
#include "app/ZephCalcApplication.h"
#endif

#include "base/StartTimeline.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
    MarkStartPoint("main");
    QApplication app(argc, argv);
    MarkStartPoint("application made");
#ifndef ZC_BARE_STRIP
    TZephCalcApplication::LoadFonts();
#endif
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(484, 60);
#ifdef ZC_BARE_CONTROLS
    QComboBox input(&window);
    input.setEditable(true);
    input.setCompleter(nullptr);
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(16);
    input.setFont(arial);
    input.setGeometry(14, 4, 327, 22);
    QLineEdit places(QStringLiteral("14"), &window);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    places.setFont(tahoma);
    places.setFrame(false);
    places.setGeometry(342, 6, 32, 16);
#elif defined(ZC_BARE_STRIP)
    QComboBox input(&window);
    input.setEditable(true);
    input.setGeometry(14, 4, 327, 22);
    QLineEdit places(QStringLiteral("14"), &window);
    places.setGeometry(342, 6, 32, 16);
#else
    QLineEdit line(&window);
    line.setGeometry(3, 3, 390, 22);
#endif
    MarkStartPoint("main window made");
    window.show();
    MarkStartPoint("window shown");
    return app.exec();
}
