#pragma once
// The screens as the placement rules see them, and the guard that keeps the program's dialogs
// on the screen of the strip. The rules themselves are in core/ScreenPlacement.

#include "core/ScreenPlacement.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

class QScreen;
class QTimer;
class QWidget;

TScreenRect ToScreenRect(const QRect& rect);
QRect ToQRect(const TScreenRect& rect);

// The usable area (without panels and docks) of every screen, in logical pixels.
std::vector<TScreenRect> ScreenAreas();

// The screen that holds most of `window`, or the nearest screen; none while Qt knows none.
QScreen* HoldingScreenOf(const TScreenRect& window);

// The usable area of that screen; the window's own rectangle while Qt knows no screen.
TScreenRect HoldingScreenArea(const QRect& window);

// Marks a dialog that keeps itself on the strip's screen by a rule of its own, so that the
// guard below leaves it alone: two movers reacting to the same window manager's framing
// could each undo the other's place.
void PlacesItselfOnScreen(QWidget& dialog);

// Puts every dialog of the program, frame and title bar included, wholly on the screen that
// holds `anchor()` (the strip) when it opens: a message box, a question or a file dialog that
// would lie partly off that screen, or on another one, is moved there by the smallest move;
// one without owner, which Qt centres on the screen under the pointer, is centred on the
// strip's screen instead.
// It looks again once the window manager has framed the dialog, and then leaves it to the
// user.
class TDialogsOnScreen : public QObject {
public:
    explicit TDialogsOnScreen(std::function<QRect()> anchor, QObject* parent = nullptr);
    ~TDialogsOnScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void KeepSettled();
    void PlaceOpening(QWidget* dialog);
    void Keep(QWidget* dialog);
    void Forget(QWidget* dialog);

    std::function<QRect()> anchor_;
    QTimer* settle_;
    // The dialogs shown whose frame was not yet known when they were last looked at.
    std::vector<QPointer<QWidget>> unframed_;
    // The dialog whose show is under way and not yet mapped.
    QPointer<QWidget> opening_;
};
