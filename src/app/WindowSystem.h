#pragma once
// The window system the program runs on. The strip places itself, stays above the other
// windows and keeps off the taskbar through X11 requests, which a Wayland compositor refuses
// its own clients. In a Wayland session the program therefore goes through XWayland when an X
// display is at hand, unless the user names a platform himself (QT_QPA_PLATFORM).

// Before the application object is made: asks Qt for the X11 platform, with Wayland after it
// should the X display not answer, when DISPLAY names a display and the user chose no
// platform. True when it asked.
bool RequestX11Platform();

// Once the application object exists: takes the request back, so that the programs started
// from here (the sibling program, the browser) choose their own platform.
void WithdrawPlatformRequest();

// Says once on standard error what the compositor does not allow the strip when the program
// runs as a Wayland client; nothing on other platforms.
void ReportWindowSystemLimits();
