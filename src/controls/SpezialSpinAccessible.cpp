/*
 * Presents TSpezialSpin to assistive technologies as one object that carries both the value
 * interface and the text interface. Values are read from the control without settling it. They are
 * written through EnterValue and KeyStep, so a reader's change behaves like a confirmed typed
 * entry or an arrow key. The text calls go straight to the inner editor, whose own interface,
 * TSpezialSpinEditorAccessible, is invalid.
 */
#include "controls/SpezialSpinAccessible.h"

#include "controls/SpezialSpin.h"

#include <QLineEdit>
#include <limits>

TSpezialSpinAccessible::TSpezialSpinAccessible(TSpezialSpin* spin)
    : QAccessibleWidget(spin, QAccessible::SpinBox) {}

TSpezialSpin* TSpezialSpinAccessible::Spin() const {
    return static_cast<TSpezialSpin*>(widget());
}

void* TSpezialSpinAccessible::interface_cast(QAccessible::InterfaceType t) {
    // Both extra interfaces are this same object; other kinds go to the widget base.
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
        // This is the shown, formatted text with its separators, not the raw double.
        return Spin()->Editor()->text();
    }
    QString str = QAccessibleWidget::text(t);
    if (str.isEmpty() && t == QAccessible::Name) {
        // The captions are joined by one blank: "Width" and "mm" give "Width mm", and two empty
        // captions give an empty name.
        str = (Spin()->TextBefore() + QLatin1Char(' ') + Spin()->TextAfter()).simplified();
    }
    return str;
}

QStringList TSpezialSpinAccessible::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    // A disabled control offers only the base actions.
    if (widget()->isEnabled()) {
        names << increaseAction() << decreaseAction();
    }
    return names;
}

void TSpezialSpinAccessible::doAction(const QString& actionName) {
    // While the control is disabled no action runs, not even a base one.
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
    // CurrentValue is used, not ValueReal, so a reader's query does not cancel a typed change
    // still waiting for its delay.
    return Spin()->CurrentValue();
}

void TSpezialSpinAccessible::setCurrentValue(const QVariant& value) {
    if (widget()->isEnabled()) {
        // A variant that is not a number reads as 0, which EnterValue then clamps and applies like
        // a typed entry.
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

// The text is the editor's, read through its own functions: the editor has no interface a
// reader could use (see TSpezialSpinEditorAccessible).
void TSpezialSpinAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QLineEdit* editor = Spin()->Editor();
    *startOffset = 0;
    *endOffset = 0;
    // Only selection 0 exists; any other index reports 0 to 0.
    if (selectionIndex == 0 && editor->hasSelectedText()) {
        *startOffset = static_cast<int>(editor->selectionStart());
        *endOffset = static_cast<int>(editor->selectionEnd());
    }
}

int TSpezialSpinAccessible::selectionCount() const {
    return Spin()->Editor()->hasSelectedText() ? 1 : 0;
}

void TSpezialSpinAccessible::addSelection(int startOffset, int endOffset) {
    // The editor has one selection, so adding a selection replaces it.
    setSelection(0, startOffset, endOffset);
}

void TSpezialSpinAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0) {
        Spin()->Editor()->deselect();
    }
}

void TSpezialSpinAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0) {
        // QLineEdit takes a start and a length: offsets 2 to 5 select three characters.
        Spin()->Editor()->setSelection(startOffset, endOffset - startOffset);
    }
}

int TSpezialSpinAccessible::cursorPosition() const {
    return static_cast<int>(Spin()->Editor()->cursorPosition());
}

void TSpezialSpinAccessible::setCursorPosition(int position) {
    Spin()->Editor()->setCursorPosition(position);
}

QString TSpezialSpinAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive, and mid clips at the end of the text.
    return Spin()->Editor()->text().mid(startOffset, endOffset - startOffset);
}

int TSpezialSpinAccessible::characterCount() const {
    return static_cast<int>(Spin()->Editor()->text().size());
}

// The editor is a few characters wide: a reader that asks where a character is gets the
// editor's box on the screen.
QRect TSpezialSpinAccessible::characterRect(int offset) const {
    const QLineEdit* editor = Spin()->Editor();
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    return {editor->mapToGlobal(QPoint(0, 0)), editor->size()};
}

int TSpezialSpinAccessible::offsetAtPoint(const QPoint& point) const {
    QLineEdit* editor = Spin()->Editor();
    // The point arrives in screen coordinates and is mapped into the editor's coordinates before
    // the lookup.
    return static_cast<int>(editor->cursorPositionAt(editor->mapFromGlobal(point)));
}

// The number always fits the editor: there is nothing to scroll.
void TSpezialSpinAccessible::scrollToSubstring(int, int) {}

QString TSpezialSpinAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // One run of plain text.
    *startOffset = offset < 0 ? -1 : 0;
    *endOffset = offset < 0 ? -1 : characterCount();
    return {};
}

int TSpezialSpinAccessible::childCount() const {
    // The editor is not reported as a child, so readers see only the spin box.
    return 0;
}

QAccessibleInterface* TSpezialSpinAccessible::child(int) const {
    return nullptr;
}

int TSpezialSpinAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

TSpezialSpinEditorAccessible::TSpezialSpinEditorAccessible(QLineEdit* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

bool TSpezialSpinEditorAccessible::isValid() const {
    return false;
}
