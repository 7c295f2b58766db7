#pragma once
// The stacking order of the screen's windows, from the X server: whether a window is covered,
// and word of every change, so that keeping a window on top costs nothing while nothing on
// the screen moves.

#include <QAbstractNativeEventFilter>
#include <cstdint>
#include <functional>

class QWidget;

// Calls OnChange whenever a top-level window of any program is mapped, unmapped, moved,
// resized or restacked. The X server's events are only read, never taken from Qt.
class TX11StackingWatch : public QAbstractNativeEventFilter {
public:
    TX11StackingWatch() = default;
    ~TX11StackingWatch() override;
    TX11StackingWatch(const TX11StackingWatch&) = delete;
    TX11StackingWatch& operator=(const TX11StackingWatch&) = delete;

    // Starts watching; false where the program has no X server connection.
    bool Install(std::function<void()> onChange);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    std::function<void()> onChange_;
    std::uint32_t root_ = 0;
    bool installed_ = false;
};

// Whether a mapped window lies above `window` (its window manager's frame) and overlaps it.
// True when the X server cannot tell, so that the caller raises rather than stays covered.
bool X11WindowIsCovered(const QWidget& window);
