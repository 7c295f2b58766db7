#pragma once
// What a reader sees of the label: static text named by its caption, or a link whose value is
// its address and whose press action does what a click does. A name the window sets wins; the
// caption then stays readable as the value.

#include <QAccessibleWidget>

class TZULLabel;

class TZULLabelAccessible : public QAccessibleWidget {
public:
    explicit TZULLabelAccessible(TZULLabel* label);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TZULLabel* Label() const;
    bool IsLink() const;
};
