// The yardstick for the start-up time: a bare Qt Widgets program with the calculator's fonts
// set up, an empty line edit in a frameless, always-on-top window of the calculator's size,
// shown as soon as the application exists.
#include "app/ZephCalcApplication.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    TZephCalcApplication::LoadFonts();
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(484, 60);
    QLineEdit line(&window);
    line.setGeometry(3, 3, 390, 22);
    window.show();
    return app.exec();
}
