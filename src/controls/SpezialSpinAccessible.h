#pragma once
// What a reader sees of the spin control: a spin box named by its caption texts (unless the
// window names it) whose value, bounds and step are the value interface, whose shown text is
// its text interface, and whose increase and decrease actions step as the arrow keys do. A
// value set by an assistive technology counts as a confirmed entry. The inner editor, which
// holds the keyboard focus, is no object of its own: the reader is on the spin box, hears its
// value and each change of it.

#include <QAccessibleWidget>

class QLineEdit;
class TSpezialSpin;

class TSpezialSpinAccessible : public QAccessibleWidget,
                               public QAccessibleValueInterface,
                               public QAccessibleTextInterface {
public:
    explicit TSpezialSpinAccessible(TSpezialSpin* spin);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    TSpezialSpin* Spin() const;
};

// The spin control's inner editor as a reader must not see it: an interface that is never
// valid, so that events about the editor (its focus above all) reach no reader. The spin
// control tells them about itself instead.
class TSpezialSpinEditorAccessible : public QAccessibleWidget {
public:
    explicit TSpezialSpinEditorAccessible(QLineEdit* editor);

    bool isValid() const override;
};
