/*
 * Attaches a focus frame as a direct child of a control and uses it as an event filter on that
 * control. Focus events show and hide the frame, resizes keep it covering the control, and
 * unmodified key presses go to the stored key action. Set creates, updates or deletes the frame
 * and FrameOf finds it again, so each control carries at most one.
 */
#include "controls/ZULTabStop.h"

#include "controls/ZULCanvas.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>

namespace {

TZULTabStop* FrameOf(const QWidget* control) {
    return control->findChild<TZULTabStop*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

TZULTabStop::TZULTabStop(QWidget* control, TKeyAction onKey)
    : QFocusFrame(control), control_(*control), onKey_(std::move(onKey)) {
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(control->rect());
    setVisible(control->hasFocus());
    control->installEventFilter(this);
}

void TZULTabStop::Set(QWidget* control, bool tabStop, TKeyAction onKey) {
    TZULTabStop* frame = FrameOf(control);
    if (!tabStop) {
        control->setFocusPolicy(Qt::NoFocus);
        // Deleting the frame also ends its event filtering; delete on nullptr does nothing when no
        // frame was set.
        delete frame;
        return;
    }
    if (frame == nullptr) {
        frame = new TZULTabStop(control, std::move(onKey));
    } else {
        frame->onKey_ = std::move(onKey);
    }
    control->setFocusPolicy(Qt::TabFocus);
}

bool TZULTabStop::IsSet(const QWidget* control) {
    return FrameOf(control) != nullptr;
}

bool TZULTabStop::IsActivationKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool TZULTabStop::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &control_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        // Raising keeps the frame above the control's other children, so the dotted rectangle is
        // not covered.
        raise();
        show();
        break;
    case QEvent::FocusOut:
        hide();
        break;
    case QEvent::Resize:
        setGeometry(control_.rect());
        break;
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        // Modified keys belong to the window (Alt+F4, Ctrl+Tab).
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        return modifiers == Qt::NoModifier && control_.isEnabled() && onKey_ && onKey_(key);
    }
    default:
        break;
    }
    return false;
}

void TZULTabStop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    ZULCanvas::FocusRect(painter, rect().adjusted(1, 1, -1, -1));
}
