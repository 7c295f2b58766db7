#pragma once
// What a reader sees of the flat combo box: a combo box with its list and, when editable, its
// line as children. Its name is the one the window gives it; without one it reads its current
// text, as Qt's own combo boxes do on Linux. The value is the current text, the description
// the hint or else the placeholder NoItemText, and its actions open and close the list.

#include <QAccessibleWidget>

class TZULSimpleComboBox;

class TZULSimpleComboBoxAccessible : public QAccessibleWidget {
public:
    explicit TZULSimpleComboBoxAccessible(TZULSimpleComboBox* combo);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TZULSimpleComboBox* Combo() const;
    QString CurrentText() const;
};
