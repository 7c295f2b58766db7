#include "controls/SpezialSpinAccessible.h"

#include "controls/SpezialSpin.h"

#include <limits>

TSpezialSpinAccessible::TSpezialSpinAccessible(TSpezialSpin* spin)
    : QAccessibleWidget(spin, QAccessible::SpinBox) {}

TSpezialSpin* TSpezialSpinAccessible::Spin() const {
    return static_cast<TSpezialSpin*>(widget());
}

QAccessibleTextInterface* TSpezialSpinAccessible::EditorText() const {
    return QAccessible::queryAccessibleInterface(Spin()->Editor())->textInterface();
}

void* TSpezialSpinAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::ValueInterface) {
        return static_cast<QAccessibleValueInterface*>(this);
    }
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QString TSpezialSpinAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value) {
        return Spin()->Editor()->text();
    }
    QString str = QAccessibleWidget::text(t);
    if (str.isEmpty() && t == QAccessible::Name) {
        str = (Spin()->TextBefore() + QLatin1Char(' ') + Spin()->TextAfter()).simplified();
    }
    return str;
}

QStringList TSpezialSpinAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled()) {
        names << increaseAction() << decreaseAction();
    }
    return names;
}

void TSpezialSpinAccessible::doAction(const QString& actionName) {
    if (!widget()->isEnabled()) {
        return;
    }
    if (actionName == increaseAction()) {
        Spin()->KeyStep(1);
    } else if (actionName == decreaseAction()) {
        Spin()->KeyStep(-1);
    } else {
        QAccessibleWidget::doAction(actionName);
    }
}

QVariant TSpezialSpinAccessible::currentValue() const {
    return Spin()->CurrentValue();
}

void TSpezialSpinAccessible::setCurrentValue(const QVariant& value) {
    if (widget()->isEnabled()) {
        Spin()->EnterValue(value.toDouble());
    }
}

QVariant TSpezialSpinAccessible::maximumValue() const {
    // A MaxValue of 0 or less sets no upper bound.
    const double max = Spin()->MaxValue();
    return max > 0 ? max : std::numeric_limits<double>::max();
}

QVariant TSpezialSpinAccessible::minimumValue() const {
    return Spin()->MinValue();
}

QVariant TSpezialSpinAccessible::minimumStepSize() const {
    return Spin()->StepSize();
}

// The text is the editor's: each of these asks it.
void TSpezialSpinAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    EditorText()->selection(selectionIndex, startOffset, endOffset);
}

int TSpezialSpinAccessible::selectionCount() const {
    return EditorText()->selectionCount();
}

void TSpezialSpinAccessible::addSelection(int startOffset, int endOffset) {
    EditorText()->addSelection(startOffset, endOffset);
}

void TSpezialSpinAccessible::removeSelection(int selectionIndex) {
    EditorText()->removeSelection(selectionIndex);
}

void TSpezialSpinAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    EditorText()->setSelection(selectionIndex, startOffset, endOffset);
}

int TSpezialSpinAccessible::cursorPosition() const {
    return EditorText()->cursorPosition();
}

void TSpezialSpinAccessible::setCursorPosition(int position) {
    EditorText()->setCursorPosition(position);
}

QString TSpezialSpinAccessible::text(int startOffset, int endOffset) const {
    return EditorText()->text(startOffset, endOffset);
}

int TSpezialSpinAccessible::characterCount() const {
    return EditorText()->characterCount();
}

QRect TSpezialSpinAccessible::characterRect(int offset) const {
    return EditorText()->characterRect(offset);
}

int TSpezialSpinAccessible::offsetAtPoint(const QPoint& point) const {
    return EditorText()->offsetAtPoint(point);
}

void TSpezialSpinAccessible::scrollToSubstring(int startIndex, int endIndex) {
    EditorText()->scrollToSubstring(startIndex, endIndex);
}

QString TSpezialSpinAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    return EditorText()->attributes(offset, startOffset, endOffset);
}
