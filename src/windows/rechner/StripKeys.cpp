#include "windows/rechner/StripKeys.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QWidget>

#ifdef ZC_HAVE_XCB
#include "windows/common/X11Connection.h"

#include <cstdlib>
// The keyboard extension's header names a field "explicit".
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#endif

namespace {

#ifdef ZC_HAVE_XCB
constexpr xcb_keysym_t kDeadCircumflex = 0xFE52;

// Under X11 the input method turns the caret key into a dead key that waits for the next
// key, so the press is taken from the X event stream before the input method sees it. The
// key is found by what it types unshifted, so Shift and the other modifiers do not matter.
class CaretKeyFilter : public QAbstractNativeEventFilter {
public:
    explicit CaretKeyFilter(std::function<void()> caretKey) : caretKey_(std::move(caretKey)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != XCB_KEY_PRESS) {
            return false;
        }
        const auto* press = static_cast<const xcb_key_press_event_t*>(message);
        if (!IsCaretKey(press->detail)) {
            return false;
        }
        if (caretKey_) {
            caretKey_();
        }
        return true;
    }

private:
    static bool IsCaretKey(xcb_keycode_t keycode) {
        xcb_connection_t* connection = X11Connection();
        if (connection == nullptr) {
            return false;
        }
        // Asked at every press, so a layout switched while the program runs is followed.
        xcb_get_keyboard_mapping_reply_t* reply = xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, keycode, 1), nullptr);
        if (reply == nullptr) {
            return false;
        }
        const bool caret = xcb_get_keyboard_mapping_keysyms_length(reply) > 0 &&
                           xcb_get_keyboard_mapping_keysyms(reply)[0] == kDeadCircumflex;
        std::free(reply);
        return caret;
    }

    std::function<void()> caretKey_;
};

// By default the X server reports a held key as a stream of release and press pairs, and the
// toolkit can tell a repeat from a new stroke only when the next press has already arrived.
// Asked for detectable repeats, the server sends the presses alone and one release when the
// key is let go, so a key-up command acts once however long its key is held.
void AskForDetectableAutoRepeat(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
    if (xkb == nullptr || !xkb->present) {
        return;
    }
    const uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
    // The answer is not waited for, which would hold the start up for a round trip to the
    // server: the server carries out its requests in order, so the flag is set before the
    // window it is asked for is even mapped.
    xcb_discard_reply(connection, xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD,
                                                           flag, flag, 0, 0, 0)
                                      .sequence);
}
#endif

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TStripKeys::TStripKeys(QWidget& strip, QObject& inputLine) : strip_(strip), inputLine_(inputLine) {
    qApp->installEventFilter(this);
#ifdef ZC_HAVE_XCB
    if (xcb_connection_t* connection = X11Connection()) {
        AskForDetectableAutoRepeat(connection);
        caretKeyFilter_ = std::make_unique<CaretKeyFilter>([this] {
            if (OnCaretKey) {
                OnCaretKey();
            }
        });
        qApp->installNativeEventFilter(caretKeyFilter_.get());
    }
#endif
}

TStripKeys::~TStripKeys() {
    if (caretKeyFilter_) {
        qApp->removeNativeEventFilter(caretKeyFilter_.get());
    }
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
