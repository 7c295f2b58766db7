#pragma once
// Screen readers and other assistive technologies see the owner-painted controls through the
// accessible interfaces installed here, one per control kind. The controls tell them what
// changed (a caption, a checked or pressed state, a value) through the notifications below,
// which cost nothing while no assistive technology listens.

#include <QAccessible>
#include <QMetaObject>
#include <QVariant>
#include <functional>

class QWidget;

// Installs the factory that gives each control of this library its accessible interface.
// Called once, after the QApplication exists; a second call changes nothing.
void InstallControlAccessibility();

// Gives a widget the role it plays for a reader where Qt's own interface has none that fits:
// a label that shows passing messages (an error, say) is a notification, whose text a reader
// speaks when it appears; a window built straight on QWidget is a window named by its title,
// not a nameless filler. Called right after the widget is made: its interface is made once,
// when first asked for, which a text or a font set may already do.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

namespace ControlAccessibility {

void NotifyNameChanged(QWidget* control);
void NotifyFocused(QWidget* control);
void NotifyStateChanged(QWidget* control, QAccessible::State changed);
void NotifyValueChanged(QWidget* control, const QVariant& value);

// Runs what an action does on the control once the event loop is back, as Qt's own buttons
// do: the assistive technology gets its answer first, also when the click opens a modal
// window. Nothing runs when the control is gone by then.
template <typename Control, typename Work> void Defer(Control* control, Work work) {
    QMetaObject::invokeMethod(
        control, [control, work] { std::invoke(work, control); }, Qt::QueuedConnection);
}

} // namespace ControlAccessibility
