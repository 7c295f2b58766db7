#pragma once
// Key events of the editing controls (spin control, combo box, edit), passed on as a key-down
// event, a key-press event for keys that type a character, and a key-up event. A handler
// swallows a key by setting it to 0.

#include <QChar>
#include <QObject>
#include <functional>

class QKeyEvent;

namespace SpezialSpinKeys {

using KeyEvent = std::function<void(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift)>;
using KeyPressEvent = std::function<void(QObject* Sender, QChar& Key)>;

// Raises key-down and then, for a typing key, key-press; true when a handler swallowed it.
bool RaiseKeyDown(QObject* sender, const QKeyEvent& event, const KeyEvent& onKeyDown,
                  const KeyPressEvent& onKeyPress);

// Raises key-up and gives the key code as the handler left it (0: swallowed).
int RaiseKeyUp(QObject* sender, const QKeyEvent& event, const KeyEvent& onKeyUp);

} // namespace SpezialSpinKeys
