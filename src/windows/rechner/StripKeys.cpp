#include "windows/rechner/StripKeys.h"

#include "windows/common/platform/WindowPlatform.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TStripKeys::TStripKeys(QWidget& strip, QObject& inputLine) : strip_(strip), inputLine_(inputLine) {
    qApp->installEventFilter(this);
    window_platform::ReportHeldKeysOnce();
    caretKeyCatch_ = window_platform::CatchCaretKey([this] {
        if (OnCaretKey) {
            OnCaretKey();
        }
    });
}

TStripKeys::~TStripKeys() {
    qApp->removeEventFilter(this);
}

bool TStripKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    return KeyPreview(watched, static_cast<QKeyEvent*>(event));
}

bool TStripKeys::KeyPreview(QObject* watched, QKeyEvent* event) {
    const bool press = event->type() == QEvent::KeyPress;
    // A platform that hands the dead key on (instead of swallowing it) reports it here.
    if (press && event->key() == Qt::Key_Dead_Circumflex) {
        if (OnCaretKey) {
            OnCaretKey();
        }
        return true;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != &strip_) {
        return false;
    }
    int key = event->key();
    const bool lineWithKeys = IsLineWithKeys && IsLineWithKeys(watched);
    // The key-up commands (Enter, the size keys) act once, when the key is really let go:
    // holding Enter must not calculate again and again, nor holding F11 flip the window's
    // size. Where the platform still reports a repeat's release, it is flagged.
    if (!press && event->isAutoRepeat() && lineWithKeys) {
        return true;
    }
    if (lineWithKeys && IsEnter(key)) {
        // Enter calculates when it is released, and only when it was pressed here too: the
        // release of the Enter that closed a dialog must not calculate once more.
        if (press) {
            enterPressed_ = true;
        } else if (!enterPressed_) {
            return true;
        } else {
            enterPressed_ = false;
        }
    }
    if (!press) {
        // The release of a window command belongs to the command, not to the focused
        // control (the spin controls would step on it).
        if (key == consumedKey_) {
            consumedKey_ = 0;
            return true;
        }
        if (lineWithKeys && OnKeyUp) {
            OnKeyUp(watched, key, event->modifiers());
        }
        return key == 0;
    }
    if (OnKeyDown) {
        OnKeyDown(watched, key, event->modifiers());
    }
    if (key == 0) {
        consumedKey_ = event->key();
        return true;
    }
    // The input line has the focus itself and passes typed keys to its editor directly, so
    // its typed characters are looked at here, before the editor sees them.
    if (watched == &inputLine_ && OnKeyPress && !event->text().isEmpty()) {
        QChar ch = event->text().front();
        OnKeyPress(watched, ch);
        return ch.isNull();
    }
    return false;
}
