// The yardstick for the start-up time: an empty frameless, always-on-top Qt Widgets window
// of the calculator's size, shown as soon as the application exists.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("bare window"));
    window.resize(484, 60);
    window.show();
    return app.exec();
}
