/*
 * Tells, through the X server, whether a window is covered and when the root window's children
 * change. Install widens the root's event mask on the connection Qt holds. nativeEventFilter then
 * looks at the events Qt passes on and calls the stored callback for configure, map, unmap and
 * circulate events reported on the root, without ever taking an event from Qt. X11WindowIsCovered
 * climbs from the widget's window to the root child that holds it and checks the windows stacked
 * above that one. Without XCB support, Install fails and every window counts as covered.
 */
#include "X11Stacking.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdlib>
#include <memory>
#include <vector>

#ifdef ZC_HAVE_XCB
#include "X11Connection.h"
#endif

#ifdef ZC_HAVE_XCB
namespace {

// Frees XCB replies, which the library allocates with malloc.
struct TFree {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename T> using TReply = std::unique_ptr<T, TFree>;

// The child of the root window that holds `window`: the window manager's frame, or the
// window itself where there is none.
xcb_window_t TopLevelOf(xcb_connection_t* connection, xcb_window_t window, xcb_window_t& root) {
    // Each turn asks the server for one window's parent and moves up one level; a failed query
    // ends the climb with XCB_WINDOW_NONE, and `root` is set from every reply that arrives.
    for (;;) {
        const TReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr));
        if (!tree) {
            return XCB_WINDOW_NONE;
        }
        root = tree->root;
        // A parent equal to the root means `window` is a direct child of the root.
        if (tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE) {
            return window;
        }
        window = tree->parent;
    }
}

struct TArea {
    int Left, Top, Right, Bottom;
};

// The outer extent, border included on both sides: a 100 × 50 window at (10, 20) with border 1
// spans 10..112 across and 20..72 down.
TArea AreaOf(const xcb_get_geometry_reply_t& geometry) {
    const int border = 2 * geometry.border_width;
    return {geometry.x, geometry.y, geometry.x + geometry.width + border,
            geometry.y + geometry.height + border};
}

// Right and Bottom are exclusive, so areas that only touch at an edge do not overlap.
bool Overlap(const TArea& a, const TArea& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

} // namespace
#endif

TX11StackingWatch::~TX11StackingWatch() {
    // The filter is removed only if Install put it there, and only while the application still
    // exists.
    if (installed_ && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool TX11StackingWatch::Install(std::function<void()> onChange) {
#ifdef ZC_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    // A second call keeps the first callback and returns true; without a connection the result is
    // false.
    if (connection == nullptr || installed_) {
        return installed_;
    }
    root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Event masks are kept per client: the root's mask that Qt chose stays, with the changes
    // of the root's children added.
    const TReply<xcb_get_window_attributes_reply_t> attributes(xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, root_), nullptr));
    if (!attributes) {
        return false;
    }
    const std::uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    // The callback is stored only once the mask is set, so a failed attributes query leaves the
    // watch uninstalled and Install may be called again.
    onChange_ = std::move(onChange);
    QCoreApplication::instance()->installNativeEventFilter(this);
    installed_ = true;
    return true;
#else
    (void)onChange;
    return false;
#endif
}

bool TX11StackingWatch::nativeEventFilter(const QByteArray& eventType, void* message,
                                          qintptr* /*result*/) {
#ifdef ZC_HAVE_XCB
    // Before Install the callback is empty and every event passes untouched.
    if (eventType != "xcb_generic_event_t" || !onChange_) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks an event sent by another client; masking it lets such events count too.
    switch (event->response_type & 0x7F) {
    case XCB_CONFIGURE_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_CIRCULATE_NOTIFY:
        break;
    default:
        return false;
    }
    // These four events all name the window they were reported on in the same place.
    const xcb_window_t parent = reinterpret_cast<const xcb_map_notify_event_t*>(event)->event;
    // Only events reported on the root, that is changes of its children, call back; events a
    // window reports about itself are ignored.
    if (parent == root_) {
        onChange_();
    }
#else
    (void)eventType;
    (void)message;
#endif
    // Always false, so Qt still processes every event.
    return false;
}

bool X11WindowIsCovered(const QWidget& window) {
#ifdef ZC_HAVE_XCB
    xcb_connection_t* connection = X11Connection();
    if (connection == nullptr) {
        // With no connection, or any failed query below, the window counts as covered.
        return true;
    }
    xcb_window_t root = XCB_WINDOW_NONE;
    const xcb_window_t frame =
        TopLevelOf(connection, static_cast<xcb_window_t>(window.winId()), root);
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
    // Finds the frame's place in the stacking order; every child after it lies above.
    while (above < count && children[above] != frame) {
        ++above;
    }
    // A frame not among the root's children counts as covered.
    if (above == count) {
        return true;
    }
    // Every question about the windows above is sent before the first answer is read.
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> asked;
    // Sending all requests first waits on the server once in total rather than twice per window.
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
        // Only viewable input-output windows count, and a window whose reply failed is skipped;
        // every reply is still read after `covered` turns true.
        covered =
            covered || (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE &&
                        attributes->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT &&
                        Overlap(area, AreaOf(*geometry)));
    }
    return covered;
#else
    (void)window;
    return true;
#endif
}
