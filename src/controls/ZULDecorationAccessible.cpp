/*
 * Wraps a decoration widget for readers with a fixed role and an optional caption callback, which
 * is called on each Name query. Without a callback, the widget is reported as invisible.
 */
#include "controls/ZULDecorationAccessible.h"

#include "base/qt/QtBase.h"

#include <QWidget>

TZULDecorationAccessible::TZULDecorationAccessible(QWidget* control, QAccessible::Role role,
                                                   CaptionSource caption)
    : QAccessibleWidget(control, role), caption_(std::move(caption)) {}

QAccessible::State TZULDecorationAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (!caption_) {
        // An empty std::function tests false, so the default-constructed source hides the control.
        state.invisible = true;
    }
    return state;
}

QString TZULDecorationAccessible::text(QAccessible::Text t) const {
    QString str = QAccessibleWidget::text(t);
    if (str.isEmpty() && t == QAccessible::Name && caption_) {
        str = ToQString(caption_());
    }
    return str;
}
