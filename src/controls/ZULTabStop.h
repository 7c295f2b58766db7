#pragma once
// Keyboard use of a flat control, where its window asks for it. The control then takes the
// focus by Tab only (a click never moves the focus, so the mouse works as before), shows a
// dotted frame while it has the focus, and hands its keys to the control's own key action.

#include <QFocusFrame>
#include <functional>

class QKeyEvent;

// A focus frame as Qt knows it, so that readers and window tools pass it by as decoration.
class TZULTabStop : public QFocusFrame {
public:
    // The control's keys; true when the key was used.
    using TKeyAction = std::function<bool(const QKeyEvent& key)>;

    // Makes `control` a tab stop (or takes that back); the frame is a child of the control.
    static void Set(QWidget* control, bool tabStop, TKeyAction onKey);
    static bool IsSet(const QWidget* control);

    // Space, Return and Enter: the keys that press a button.
    static bool IsActivationKey(const QKeyEvent& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    TZULTabStop(QWidget* control, TKeyAction onKey);

    QWidget& control_;
    TKeyAction onKey_;
};
