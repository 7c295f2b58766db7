// The window-system seam under X11, through the X server connection Qt has opened. The same
// build also runs where Qt talks to no X server (Wayland, offscreen): there every request is
// left out and every question answered as "cannot tell".
#include "windows/common/platform/WindowPlatform.h"

#include "X11Connection.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// The keyboard extension's header names a field "explicit".
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace window_platform {

namespace {

struct TFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using TReply = std::unique_ptr<T, TFree>;

// A filter of the X server's events that Qt hands through, installed while it lives.
class TEventHook : public THook, public QAbstractNativeEventFilter {
public:
    TEventHook() { QCoreApplication::instance()->installNativeEventFilter(this); }
    ~TEventHook() override {
        if (QCoreApplication::instance() != nullptr) {
            QCoreApplication::instance()->removeNativeEventFilter(this);
        }
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        return eventType == "xcb_generic_event_t" &&
               Filter(*static_cast<const xcb_generic_event_t*>(message));
    }

protected:
    // True takes the event from Qt.
    virtual bool Filter(const xcb_generic_event_t& event) = 0;
};

// Reports the changes of the root window's children. The events are only read, never taken
// from Qt.
class TStackingWatch : public TEventHook {
public:
    TStackingWatch(xcb_window_t root, std::function<void()> onChange)
        : root_(root), onChange_(std::move(onChange)) {}

protected:
    bool Filter(const xcb_generic_event_t& event) override {
        switch (event.response_type & 0x7F) {
        case XCB_CONFIGURE_NOTIFY:
        case XCB_MAP_NOTIFY:
        case XCB_UNMAP_NOTIFY:
        case XCB_CIRCULATE_NOTIFY:
            break;
        default:
            return false;
        }
        // These four events all name the window they were reported on in the same place.
        const xcb_window_t parent = reinterpret_cast<const xcb_map_notify_event_t&>(event).event;
        if (parent == root_ && onChange_) {
            onChange_();
        }
        return false;
    }

private:
    xcb_window_t root_;
    std::function<void()> onChange_;
};

constexpr xcb_keysym_t kDeadCircumflex = 0xFE52;

// The input method turns the caret key into a dead key that waits for the next key, so the
// press is taken from the X event stream before the input method sees it. The key is found by
// what it types unshifted, so Shift and the other modifiers do not matter.
class TCaretKeyCatch : public TEventHook {
public:
    explicit TCaretKeyCatch(std::function<void()> onCaretKey)
        : onCaretKey_(std::move(onCaretKey)) {}

protected:
    bool Filter(const xcb_generic_event_t& event) override {
        if ((event.response_type & 0x7F) != XCB_KEY_PRESS ||
            !IsCaretKey(reinterpret_cast<const xcb_key_press_event_t&>(event).detail)) {
            return false;
        }
        if (onCaretKey_) {
            onCaretKey_();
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
        const TReply<xcb_get_keyboard_mapping_reply_t> reply(xcb_get_keyboard_mapping_reply(
            connection, xcb_get_keyboard_mapping(connection, keycode, 1), nullptr));
        return reply && xcb_get_keyboard_mapping_keysyms_length(reply.get()) > 0 &&
               xcb_get_keyboard_mapping_keysyms(reply.get())[0] == kDeadCircumflex;
    }

    std::function<void()> onCaretKey_;
};

// The child of the root window that holds `window`: the window manager's frame, or the
// window itself where there is none.
xcb_window_t TopLevelOf(xcb_connection_t* connection, xcb_window_t window, xcb_window_t& root) {
    for (;;) {
        const TReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree) {
            return XCB_WINDOW_NONE;
        }
        root = tree->root;
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            return window;
        }
        window = tree->parent;
    }
}

struct TArea {
    int Left, Top, Right, Bottom;
};

TArea AreaOf(const xcb_get_geometry_reply_t& geometry) {
    const int border = 2 * geometry.border_width;
    return {geometry.x, geometry.y, geometry.x + geometry.width + border,
            geometry.y + geometry.height + border};
}

bool Overlap(const TArea& a, const TArea& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

xcb_window_t RootOf(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_window_t WindowOf(const QWidget& window) {
    return static_cast<xcb_window_t>(window.winId());
}

} // namespace

bool TellsStackingChanges() {
    return X11Connection() != nullptr;
}

std::unique_ptr<THook> WatchStacking(std::function<void()> onChange) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return nullptr;
    }
    const xcb_window_t root = RootOf(connection);
    // Event masks are kept per client: the root's mask that Qt chose stays, with the changes
    // of the root's children added.
    const TReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root), nullptr));
    if (!attributes) {
        return nullptr;
    }
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    return std::make_unique<TStackingWatch>(root, std::move(onChange));
}

bool IsCovered(const QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return true;
    }
    xcb_window_t root = XCB_WINDOW_NONE;
    const xcb_window_t frame = TopLevelOf(connection, WindowOf(window), root);
    if (frame == XCB_WINDOW_NONE) {
        return true;
    }
    const TReply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    const TReply<xcb_get_geometry_reply_t> own(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, frame), nullptr));
    if (!tree || !own) {
        return true;
    }
    // The children of the root, from the bottom to the top.
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    int above = 0;
    while (above < count && children[above] != frame) {
        ++above;
    }
    if (above == count) {
        return true;
    }
    // Every question about the windows above is sent before the first answer is read.
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> asked;
    for (int i = above + 1; i < count; ++i) {
        asked.emplace_back(xcb_get_window_attributes(connection, children[i]),
                           xcb_get_geometry(connection, children[i]));
    }
    const TArea area = AreaOf(*own);
    bool covered = false;
    for (const auto& [attributesCookie, geometryCookie] : asked) {
        const TReply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, attributesCookie, nullptr));
        const TReply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection, geometryCookie, nullptr));
        covered =
            covered || (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                        attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT &&
                        Overlap(area, AreaOf(*geometry)));
    }
    return covered;
}

void SendRequests() {
    if (xcb_connection_t* connection = X11Connection()) {
        xcb_flush(connection);
    }
}

void HideTaskbarEntry(QWidget& window) {
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    const xcb_atom_t state = X11Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {X11Atom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
                               X11Atom(connection, "_NET_WM_STATE_SKIP_PAGER")};
    const xcb_window_t id = WindowOf(window);
    if (!window.testAttribute(Qt::WA_Mapped)) {
        // Window managers read these states when the window is mapped; Qt keeps states it
        // did not set itself.
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2,
                            skip);
    } else {
        // A mapped window asks the window manager to add the states.
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = id;
        message.type = state;
        message.data.data32[0] = 1; // add
        message.data.data32[1] = skip[0];
        message.data.data32[2] = skip[1];
        message.data.data32[3] = 1; // asked by the application
        xcb_send_event(connection, 0, RootOf(connection),
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }
    xcb_flush(connection);
}

std::unique_ptr<THook> CatchCaretKey(std::function<void()> onCaretKey) {
    if (X11Connection() == nullptr) {
        return nullptr;
    }
    return std::make_unique<TCaretKeyCatch>(std::move(onCaretKey));
}

void ReportHeldKeysOnce() {
    // By default the X server reports a held key as a stream of release and press pairs, and
    // the toolkit can tell a repeat from a new stroke only when the next press has already
    // arrived. Asked for detectable repeats, the server sends the presses alone and one
    // release when the key is let go.
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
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

void AskForTitleBarWithoutButtons(QWidget& window) {
    // For a title bar without buttons Qt's hints only leave out the buttons' functions and
    // name no decorations, which window managers that draw their buttons anyway read as no
    // request at all. Qt writes its hints when it creates the native window; these replace
    // them before the window is mapped.
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        return;
    }
    // The Motif hints: which fields count, the functions, the decorations, the input mode
    // (not given) and a status.
    constexpr std::uint32_t kFunctionsGiven = 1;
    constexpr std::uint32_t kDecorationsGiven = 2;
    constexpr std::uint32_t kMoveFunction = 4;
    constexpr std::uint32_t kBorderDecoration = 2;
    constexpr std::uint32_t kTitleDecoration = 8;
    const std::uint32_t hints[] = {kFunctionsGiven | kDecorationsGiven, kMoveFunction,
                                   kBorderDecoration | kTitleDecoration, 0, 0};
    const xcb_atom_t atom = X11Atom(connection, "_MOTIF_WM_HINTS");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, WindowOf(window), atom, atom, 32,
                        static_cast<std::uint32_t>(std::size(hints)), hints);
    xcb_flush(connection);
}

} // namespace window_platform
