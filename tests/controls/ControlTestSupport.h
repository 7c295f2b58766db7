#pragma once
// Helpers of the control tests: a coloured parent, pixels of a rendered control and mouse
// events sent straight to a widget, so the tests need no visible window and no real pointer.
// Mouse holds as well, with the ways a held control can lose its release.

#include "base/Colors.h"
#include "base/qt/QtBase.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <functional>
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

// Sends a press and tells whether the press handler came back without running the event loop.
// A control repeating while held must repeat from the event loop: a handler that waits inside
// the press for the release keeps waiting when the release never comes. Should it wait, a release
// after two seconds ends the wait, so the test fails instead of hanging.
inline bool PressReturnsAtOnce(QWidget* w, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    bool looped = false;
    QTimer probe;
    probe.setSingleShot(true);
    QObject::connect(&probe, &QTimer::timeout, [&] { looped = true; });
    probe.start(0);
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout,
                     [&] { Mouse(w, QEvent::MouseButtonRelease, pos, button); });
    rescue.start(2000);
    Mouse(w, QEvent::MouseButtonPress, pos, button);
    return !looped;
}

// Presses `button` on `w` and releases it `ms` later from the event loop, where the control's
// repeat runs in between.
inline void HoldFor(QWidget* w, QPoint pos, int ms, Qt::MouseButton button = Qt::LeftButton) {
    bool released = false;
    QTimer::singleShot(ms, Qt::PreciseTimer, w, [&] {
        Mouse(w, QEvent::MouseButtonRelease, pos, button);
        released = true;
    });
    EXPECT_TRUE(PressReturnsAtOnce(w, pos, button)) << "the press waited for its release";
    EXPECT_TRUE(QTest::qWaitFor([&] { return released; }));
}

// Presses `button` on `w` and releases it from the event loop once `done` holds, however long a
// busy machine takes to get there; the control's repeat runs in between.
inline void HoldUntil(QWidget* w, QPoint pos, const std::function<bool()>& done,
                      Qt::MouseButton button = Qt::LeftButton) {
    EXPECT_TRUE(PressReturnsAtOnce(w, pos, button)) << "the press waited for its release";
    EXPECT_TRUE(QTest::qWaitFor(done, 30000)) << "the hold never got there";
    Mouse(w, QEvent::MouseButtonRelease, pos, button);
}

// The intervals of the control's running timers: what a repeat or delay will wait next, read
// without waiting for it.
inline std::vector<int> RunningIntervals(const QWidget& control) {
    std::vector<int> intervals;
    for (const QTimer* t : control.findChildren<QTimer*>()) {
        if (t->isActive()) {
            intervals.push_back(t->interval());
        }
    }
    return intervals;
}

// Whether a timer of the control (or of one of its children) still runs.
inline bool AnyTimerRunning(const QWidget& control) {
    const auto timers = control.findChildren<QTimer*>();
    return std::any_of(timers.begin(), timers.end(), [](const QTimer* t) { return t->isActive(); });
}

// The ways the release of a mouse button held on a control stops reaching it, applied to the
// control and its shown window.
struct HoldBreak {
    const char* name;
    std::function<void(QWidget& window, QWidget& control)> apply;
};

inline std::vector<HoldBreak> HoldBreaks() {
    return {
        {"window closed", [](QWidget& window, QWidget&) { window.close(); }},
        {"control hidden", [](QWidget&, QWidget& control) { control.hide(); }},
        {"control disabled", [](QWidget&, QWidget& control) { control.setEnabled(false); }},
        {"modal window opened",
         [](QWidget& window, QWidget&) {
             auto* dialog = new QDialog(&window);
             dialog->setModal(true);
             dialog->show();
         }},
        {"popup opened",
         [](QWidget& window, QWidget&) {
             auto* menu = new QMenu(&window);
             menu->addAction(QStringLiteral("Eins"));
             menu->popup(window.geometry().center());
         }},
        {"mouse grabbed by another widget",
         [](QWidget& window, QWidget&) {
             auto* other = new QWidget(&window);
             other->show();
             other->grabMouse();
         }},
    };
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
