#pragma once
// What a reader sees of the label: static text named by its caption, or a link whose value is
// its address and whose press action does what a click does. A name the window sets says what
// a static label shows and is followed by the caption ("Anteil 19,00"), so the reader hears the
// figure and, as the caption changes, the changed name; a link keeps the window's name alone.
// The caption is also the value.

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
