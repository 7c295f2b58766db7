/*
 * Answers a reader's queries by reading the box's GroupIndex, Checked and Caption on each call, so
 * the answers follow the box with no state kept here. The toggle action is offered only while the
 * box is enabled.
 */
#include "controls/ZULCheckBoxAccessible.h"

#include "base/qt/QtBase.h"
#include "controls/ControlAccessibility.h"
#include "controls/ZULCheckBox.h"

TZULCheckBoxAccessible::TZULCheckBoxAccessible(TZULCheckBox* box) : QAccessibleWidget(box) {}

TZULCheckBox* TZULCheckBoxAccessible::Box() const {
    return static_cast<TZULCheckBox*>(widget());
}

QAccessible::Role TZULCheckBoxAccessible::role() const {
    return Box()->GroupIndex() != 0 ? QAccessible::RadioButton : QAccessible::CheckBox;
}

QAccessible::State TZULCheckBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // The box is always reported as checkable, even when it is unchecked or disabled.
    state.checkable = true;
    state.checked = Box()->Checked();
    return state;
}

QString TZULCheckBoxAccessible::text(QAccessible::Text t) const {
    QString str = QAccessibleWidget::text(t);
    // A name set on the widget wins; the caption fills in only an empty Name.
    if (str.isEmpty() && t == QAccessible::Name) {
        str = ToQString(Box()->Caption());
    }
    return str;
}

QStringList TZULCheckBoxAccessible::actionNames() const {
    return widget()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
}

void TZULCheckBoxAccessible::doAction(const QString& actionName) {
    if (widget()->isEnabled() && actionName == toggleAction()) {
        // The toggle is handed to ControlAccessibility::Defer instead of being run inside
        // doAction.
        ControlAccessibility::Defer(Box(), &TZULCheckBox::Toggle);
    }
}
