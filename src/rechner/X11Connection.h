#pragma once
// The X server connection of the program when it runs on X11 with a live display; nothing
// under other platforms (the offscreen one included, which may offer the X11 interface
// without a connection).

#ifdef ZC_HAVE_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>

inline xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}
#endif
