/*
 * Exposes the flat combo box to assistive technology by wrapping it in a QAccessibleWidget with
 * the ComboBox role. Every query goes through Combo() to the live widget, so the children, state
 * and texts follow whether the box is editable and whether its list is open at the moment of
 * asking. The list view is child 0 and, only when the box is editable, the line edit is child 1;
 * child, indexOfChild, childAt and focusChild all keep that numbering. doAction toggles the popup
 * through the combo box's own showPopup and hidePopup.
 */
#include "controls/ZULSimpleComboBoxAccessible.h"

#include "controls/ZULSimpleComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>

TZULSimpleComboBoxAccessible::TZULSimpleComboBoxAccessible(TZULSimpleComboBox* combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox) {}

TZULSimpleComboBox* TZULSimpleComboBoxAccessible::Combo() const {
    // The cast holds because the only constructor takes a TZULSimpleComboBox.
    return static_cast<TZULSimpleComboBox*>(widget());
}

QString TZULSimpleComboBoxAccessible::CurrentText() const {
    // An editable box reports what is typed in its line, which can differ from the selected item's
    // text.
    return Combo()->isEditable() ? Combo()->lineEdit()->text() : Combo()->currentText();
}

// Child 0 is the list, child 1 the editable line.
int TZULSimpleComboBoxAccessible::childCount() const {
    return Combo()->isEditable() ? 2 : 1;
}

QAccessibleInterface* TZULSimpleComboBoxAccessible::child(int index) const {
    if (index == 0) {
        return QAccessible::queryAccessibleInterface(Combo()->view());
    }
    if (index == 1 && Combo()->isEditable()) {
        return QAccessible::queryAccessibleInterface(Combo()->lineEdit());
    }
    return nullptr;
}

int TZULSimpleComboBoxAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child->object() == Combo()->view()) {
        return 0;
    }
    if (Combo()->isEditable() && child->object() == Combo()->lineEdit()) {
        return 1;
    }
    return -1;
}

QAccessibleInterface* TZULSimpleComboBoxAccessible::childAt(int x, int y) const {
    if (Combo()->isEditable()) {
        // The line's rectangle is built in screen coordinates to match the global x and y; the
        // list is not hit-tested, so any other point gives nullptr.
        const QRect line(Combo()->lineEdit()->mapToGlobal(QPoint(0, 0)),
                         Combo()->lineEdit()->size());
        if (line.contains(x, y)) {
            return child(1);
        }
    }
    return nullptr;
}

QAccessibleInterface* TZULSimpleComboBoxAccessible::focusChild() const {
    // The editable line takes the keyboard for the combo box.
    return Combo()->isEditable() ? child(1) : nullptr;
}

QAccessible::State TZULSimpleComboBoxAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    state.expanded = Combo()->view()->isVisible();
    state.collapsed = !state.expanded;
    state.editable = Combo()->isEditable();
    state.hasPopup = true;
    return state;
}

QString TZULSimpleComboBoxAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return CurrentText();
    }
    QString str = QAccessibleWidget::text(t);
    if (str.isEmpty() && t == QAccessible::Name) {
        str = CurrentText();
    } else if (str.isEmpty() && t == QAccessible::Description) {
        str = Combo()->NoItemText();
    }
    return str;
}

QStringList TZULSimpleComboBoxAccessible::actionNames() const {
    return widget()->isEnabled() ? QStringList{showMenuAction(), pressAction()} : QStringList{};
}

void TZULSimpleComboBoxAccessible::doAction(const QString& actionName) {
    if (!widget()->isEnabled() || (actionName != showMenuAction() && actionName != pressAction())) {
        return;
    }
    if (Combo()->view()->isVisible()) {
        Combo()->hidePopup();
    } else {
        Combo()->showPopup();
    }
}
