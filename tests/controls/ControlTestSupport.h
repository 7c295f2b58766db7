#pragma once
// Helpers of the control tests: a coloured parent, pixels of a rendered control and mouse
// events sent straight to a widget, so the tests need no visible window and no real pointer.

#include "base/Colors.h"
#include "base/qt/QtBase.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A parent widget filled with one colour, so that a test sees where a control draws and where
// the parent shows through.
inline std::unique_ptr<QWidget> MakeColouredHost(QRgb colour) {
    auto host = std::make_unique<QWidget>();
    host->resize(400, 200);
    host->setAutoFillBackground(true);
    QPalette pal = host->palette();
    pal.setColor(QPalette::Window, QColor::fromRgb(colour));
    host->setPalette(pal);
    return host;
}

// The widget alone, as it paints itself.
inline QImage Grab(QWidget* widget) {
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget as it appears on its parent: the parent's background, then the widget itself.
inline QImage Render(QWidget* widget) {
    QWidget* parent = widget->parentWidget();
    return (parent != nullptr ? parent->grab(widget->geometry()) : widget->grab())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline TColor PixelAt(const QImage& image, int x, int y) {
    const QRgb p = image.pixel(x, y);
    return RGBColor(qRed(p), qGreen(p), qBlue(p));
}

inline TColor Grey(int level) {
    return RGBColor(level, level, level);
}

using PixelList = std::vector<std::pair<QPoint, TColor>>;

// Checks each listed pixel; a failure names the case and the point.
inline void ExpectPixels(const QImage& image, const PixelList& pixels, const std::string& what) {
    for (const auto& [pt, colour] : pixels) {
        EXPECT_EQ(PixelAt(image, pt.x(), pt.y()), colour)
            << what << " at " << pt.x() << "," << pt.y();
    }
}

// The first pixel of a colour, scanning rows top-down (or columns left to right);
// (-1, -1) when there is none.
inline QPoint FirstPixel(const QImage& image, TColor colour, bool byColumn = false) {
    const int outer = byColumn ? image.width() : image.height();
    const int inner = byColumn ? image.height() : image.width();
    for (int a = 0; a < outer; ++a) {
        for (int b = 0; b < inner; ++b) {
            const QPoint p = byColumn ? QPoint(a, b) : QPoint(b, a);
            if (PixelAt(image, p.x(), p.y()) == colour) {
                return p;
            }
        }
    }
    return {-1, -1};
}

inline void Mouse(QWidget* w, QEvent::Type type, QPoint pos,
                  Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, held, modifiers);
    QCoreApplication::sendEvent(w, &event);
}

inline void Enter(QWidget* w) {
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), w->mapToGlobal(QPointF(1, 1)));
    QCoreApplication::sendEvent(w, &event);
}

inline void Leave(QWidget* w) {
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(w, &event);
}

} // namespace testsupport
