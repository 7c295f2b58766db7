/*
 * Gives the program's own controls accessible interfaces. InstallControlAccessibility registers
 * one factory with Qt, and the factory hands each object to ControlInterface. A role set on a
 * widget by SetAccessibleRole comes first, then the spin's editor, then the control types in a
 * fixed order. The Notify functions send accessibility events for name, focus, state and value
 * changes, and only while accessibility is active.
 */
#include "controls/ControlAccessibility.h"

#include "controls/SpezialSpin.h"
#include "controls/SpezialSpinAccessible.h"
#include "controls/ZULBevelPanel.h"
#include "controls/ZULButton.h"
#include "controls/ZULButtonAccessible.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULCheckBoxAccessible.h"
#include "controls/ZULDecorationAccessible.h"
#include "controls/ZULHSlider.h"
#include "controls/ZULHSliderAccessible.h"
#include "controls/ZULLabel.h"
#include "controls/ZULLabelAccessible.h"
#include "controls/ZULLines.h"
#include "controls/ZULSimpleComboBox.h"
#include "controls/ZULSimpleComboBoxAccessible.h"
#include "controls/ZULSimpleShape.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>

namespace {

// The role is stored as a dynamic property holding an int, so any widget can carry it without a
// subclass, and the property alone selects TRoleAccessible.
constexpr char kRoleProperty[] = "zcAccessibleRole";

// A widget given its role by its window: named by its text where it is a label (the message
// a notification speaks), else as Qt names it (a window by its title).
class TRoleAccessible : public QAccessibleWidget {
public:
    TRoleAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    QString text(QAccessible::Text t) const override {
        QString str = QAccessibleWidget::text(t);
        // Only the Name text falls back to the label's text, and only when Qt's own name is empty;
        // every other text is Qt's unchanged.
        if (const auto* label = qobject_cast<const QLabel*>(widget());
            str.isEmpty() && t == QAccessible::Name && label != nullptr) {
            str = label->text();
        }
        return str;
    }
};

// Asked once per control, with each class name of its hierarchy in turn; the control's own
// type decides, so subclasses of a control read like it. The placeholder edit needs no
// interface of its own: Qt's line edit reads its placeholder as the description.
QAccessibleInterface* ControlInterface(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Objects that are not widgets get nullptr, which leaves them to Qt's own interfaces.
    if (widget == nullptr) {
        return nullptr;
    }
    // The property is invalid when SetAccessibleRole was never called for this widget.
    if (const QVariant role = widget->property(kRoleProperty); role.isValid()) {
        return new TRoleAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
    }
    // Tested before the type checks because the editor is found through its parent. The comparison
    // with Editor() keeps any other child of the spin out of this branch.
    if (auto* spin = dynamic_cast<TSpezialSpin*>(widget->parentWidget());
        spin != nullptr && spin->Editor() == widget) {
        return new TSpezialSpinEditorAccessible(spin->Editor());
    }
    // dynamic_cast also matches subclasses, so the first test that fits decides. A type listed
    // below that derives from one listed above would never reach its own branch.
    if (auto* button = dynamic_cast<TZULButton*>(widget)) {
        return new TZULButtonAccessible(button);
    }
    if (auto* spin = dynamic_cast<TSpezialSpin*>(widget)) {
        return new TSpezialSpinAccessible(spin);
    }
    if (auto* combo = dynamic_cast<TZULSimpleComboBox*>(widget)) {
        return new TZULSimpleComboBoxAccessible(combo);
    }
    if (auto* label = dynamic_cast<TZULLabel*>(widget)) {
        return new TZULLabelAccessible(label);
    }
    if (auto* box = dynamic_cast<TZULCheckBox*>(widget)) {
        return new TZULCheckBoxAccessible(box);
    }
    if (auto* slider = dynamic_cast<TZULHSlider*>(widget)) {
        return new TZULHSliderAccessible(slider);
    }
    if (auto* panel = dynamic_cast<TZULBevelPanel*>(widget)) {
        // The caption comes through a callable that captures the panel pointer, not as a string
        // copied here.
        return new TZULDecorationAccessible(panel, QAccessible::Grouping,
                                            [panel] { return panel->Caption(); });
    }
    if (dynamic_cast<TZULLines*>(widget) != nullptr) {
        return new TZULDecorationAccessible(widget, QAccessible::Separator);
    }
    if (dynamic_cast<TZULSimpleShape*>(widget) != nullptr) {
        return new TZULDecorationAccessible(widget, QAccessible::Graphic);
    }
    // Any other widget gets nullptr and is left to Qt.
    return nullptr;
}

} // namespace

void InstallControlAccessibility() {
    // Registered with Qt once; every interface asked for afterwards passes through
    // ControlInterface.
    QAccessible::installFactory(ControlInterface);
}

void SetAccessibleRole(QWidget* widget, QAccessible::Role role) {
    // Must be set before Qt first asks for the widget's interface, because the factory reads the
    // property only at that moment.
    widget->setProperty(kRoleProperty, static_cast<int>(role));
}

namespace ControlAccessibility {

void NotifyNameChanged(QWidget* control) {
    // Without an active accessibility client, no event is built or sent.
    if (QAccessible::isActive()) {
        QAccessibleEvent event(control, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifyFocused(QWidget* control) {
    if (QAccessible::isActive()) {
        QAccessibleEvent event(control, QAccessible::Focus);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifyStateChanged(QWidget* control, QAccessible::State changed) {
    if (QAccessible::isActive()) {
        // `changed` holds only the state flags that changed, not the control's whole state.
        QAccessibleStateChangeEvent event(control, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void NotifyValueChanged(QWidget* control, const QVariant& value) {
    if (QAccessible::isActive()) {
        // The value is handed on as given; the caller supplies its current form.
        QAccessibleValueChangeEvent event(control, value);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace ControlAccessibility
