#include "Form_rechner.h"

#include <QGuiApplication>

namespace {

constexpr int kMinimumWidth = 484;
// The small window: the 22-pixel input row inside the 3-pixel frame.
constexpr int kSmallHeight = 22 + 2 * 3;

} // namespace

TForm_rechner::TForm_rechner(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setWindowTitle(QGuiApplication::applicationDisplayName());
    setMinimumWidth(kMinimumWidth);
    resize(kMinimumWidth, kSmallHeight);
}
