#pragma once
// What a reader sees of the check box: a check box, or a radio button when it belongs to a
// group, with its checked state, named by its caption unless the window names it; its toggle
// action does what a click does.

#include <QAccessibleWidget>

class TZULCheckBox;

class TZULCheckBoxAccessible : public QAccessibleWidget {
public:
    explicit TZULCheckBoxAccessible(TZULCheckBox* box);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TZULCheckBox* Box() const;
};
