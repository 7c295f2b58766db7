#pragma once
// What a reader sees of the flat button: a push button, a toggle button (checkable, checked
// and pressed while down) or a radio button of its group, or a menu button when it pops up a
// menu. It is named by its caption where the caption shows, else by the first sentence of its
// hint; a name the window sets wins. Its press action clicks it.

#include <QAccessibleWidget>

class TZULButton;

class TZULButtonAccessible : public QAccessibleWidget {
public:
    explicit TZULButtonAccessible(TZULButton* button);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    TZULButton* Button() const;
    bool Sticky() const;
};

// The first sentence of a hint, as a name: its lines joined up to the first line that ends a
// sentence, without that full stop. A line that ends in "..." goes on.
QString ZULNameFromHint(const QString& hint);
