/*
 * Raises the editing controls' key handlers on copies of the key and reports whether a handler
 * zeroed it. Key-down runs before key-press.
 */
#include "controls/SpezialSpinKeys.h"

#include <QKeyEvent>

namespace SpezialSpinKeys {

bool RaiseKeyDown(QObject* sender, const QKeyEvent& event, const KeyEvent& onKeyDown,
                  const KeyPressEvent& onKeyPress) {
    int key = event.key();
    if (onKeyDown) {
        onKeyDown(sender, key, event.modifiers());
        // A key zeroed by key-down skips key-press.
        if (key == 0) {
            return true;
        }
    }
    if (!event.text().isEmpty() && onKeyPress) {
        // Only the first typed character is passed.
        QChar ch = event.text().front();
        onKeyPress(sender, ch);
        if (ch.isNull()) {
            return true;
        }
    }
    return false;
}

int RaiseKeyUp(QObject* sender, const QKeyEvent& event, const KeyEvent& onKeyUp) {
    int key = event.key();
    if (onKeyUp) {
        onKeyUp(sender, key, event.modifiers());
    }
    return key;
}

} // namespace SpezialSpinKeys
