#include "windows/common/ScreenAreas.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <utility>

namespace {

const char* const kPlacesItself = "zcPlacesItselfOnScreen";

// How long a dialog's place must stay unchanged before it is looked at; far below what the
// eye notices.
constexpr int kSettleMs = 150;

} // namespace

TScreenRect ToScreenRect(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QRect ToQRect(const TScreenRect& rect) {
    return {rect.Left, rect.Top, rect.Width, rect.Height};
}

std::vector<TScreenRect> ScreenAreas() {
    std::vector<TScreenRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.push_back(ToScreenRect(screen->availableGeometry()));
    }
    return areas;
}

QScreen* HoldingScreenOf(const TScreenRect& window) {
    const std::vector<TScreenRect> areas = ScreenAreas();
    if (areas.empty()) {
        return nullptr;
    }
    return QGuiApplication::screens().at(static_cast<qsizetype>(HoldingScreen(areas, window)));
}

TScreenRect HoldingScreenArea(const QRect& window) {
    const QScreen* screen = HoldingScreenOf(ToScreenRect(window));
    return screen != nullptr ? ToScreenRect(screen->availableGeometry()) : ToScreenRect(window);
}

void PlacesItselfOnScreen(QWidget& dialog) {
    dialog.setProperty(kPlacesItself, true);
}

TDialogsOnScreen::TDialogsOnScreen(std::function<QRect()> anchor, QObject* parent)
    : QObject(parent), anchor_(std::move(anchor)), settle_(new QTimer(this)) {
    settle_->setSingleShot(true);
    settle_->setInterval(kSettleMs);
    connect(settle_, &QTimer::timeout, this, &TDialogsOnScreen::KeepSettled);
    qApp->installEventFilter(this);
}

TDialogsOnScreen::~TDialogsOnScreen() {
    qApp->removeEventFilter(this);
}

bool TDialogsOnScreen::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::Move && type != QEvent::Resize &&
        type != QEvent::Hide) {
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || !dialog->isWindow() || dialog->property(kPlacesItself).toBool()) {
        return false;
    }
    const bool unframed = std::find(unframed_.begin(), unframed_.end(), dialog) != unframed_.end();
    if (type == QEvent::Hide) {
        Forget(dialog);
        return false;
    }
    if (type == QEvent::Show) {
        if (!unframed) {
            unframed_.emplace_back(dialog);
        }
        // Qt centres the dialog within its show event, before the window manager is asked to
        // map it: a place corrected then is the one the window manager first frames, so no
        // framed place of Qt's on another screen is left to be undone, which a busy window
        // manager could apply after the correction.
        opening_ = dialog;
        QTimer::singleShot(0, this, [this] { opening_ = nullptr; });
    } else if (dialog == opening_ && type == QEvent::Move) {
        PlaceOpening(dialog);
        return false;
    } else if (!unframed || dialog->frameGeometry().size() == dialog->size()) {
        // Until the window manager has framed it, a dialog moves only where Qt puts it as it
        // shows, which the look after the show covers; once it is framed and placed, a dialog
        // the user moves stays where it is put.
        return false;
    }
    // A dialog is centred over its owner only once its show event is through, and while the
    // window manager frames it the place Qt reports passes through the frame's own
    // coordinates: the dialogs are looked at once their place has settled.
    settle_->start();
    return false;
}

void TDialogsOnScreen::KeepSettled() {
    const std::vector<QPointer<QWidget>> shown = unframed_;
    for (const QPointer<QWidget>& dialog : shown) {
        if (dialog && dialog->isVisible()) {
            Keep(dialog);
        }
    }
}

void TDialogsOnScreen::PlaceOpening(QWidget* dialog) {
    const TScreenRect screen = HoldingScreenArea(anchor_());
    const QRect place = dialog->geometry();
    if (dialog->parentWidget() == nullptr && !screen.Contains(ToScreenRect(place))) {
        // Qt centres a dialog without owner on the screen under the pointer; it belongs at
        // the same place on the strip's screen.
        const QPoint shift = ToQRect(screen).center() - ToQRect(HoldingScreenArea(place)).center();
        dialog->move(place.topLeft() + shift);
    }
    Keep(dialog);
}

void TDialogsOnScreen::Keep(QWidget* dialog) {
    const QRect frame = dialog->frameGeometry();
    const TScreenRect screen = HoldingScreenArea(anchor_());
    if (!screen.Contains(ToScreenRect(frame))) {
        const TScreenRect onScreen = MovedOntoScreen(screen, ToScreenRect(frame), frame.width());
        dialog->move(onScreen.Left, onScreen.Top);
    }
    if (frame.size() != dialog->size()) {
        Forget(dialog);
    }
}

void TDialogsOnScreen::Forget(QWidget* dialog) {
    unframed_.erase(
        std::remove_if(unframed_.begin(), unframed_.end(),
                       [&](const QPointer<QWidget>& d) { return d.isNull() || d == dialog; }),
        unframed_.end());
}
