/*
 * Both checks are stateless queries of the event type and of Qt's application-wide grabber and
 * popup.
 */
#include "controls/ZULMouseHold.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace ZULMouseHold {

bool EndedBy(const QWidget& control, const QEvent& event) {
    switch (event.type()) {
    case QEvent::Hide:
    case QEvent::WindowBlocked:
        return true;
    case QEvent::EnabledChange:
        return !control.isEnabled();
    default:
        return false;
    }
}

bool TakenAway(const QWidget& control) {
    const QWidget* grabber = QWidget::mouseGrabber();
    const QWidget* popup = QApplication::activePopupWidget();
    // A popup is harmless only when it is the control's own window.
    return (grabber != nullptr && grabber != &control) ||
           (popup != nullptr && popup != control.window());
}

} // namespace ZULMouseHold
