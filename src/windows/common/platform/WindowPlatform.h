#pragma once
// What the windows need of the window system beyond Qt: keeping the strip above other
// always-on-top windows, keeping it off the taskbar, the caret key before the input method
// makes it a dead key, and the info window's frame. Each window system has its implementation
// in a folder of its own beside this header (x11/); the build takes the one of its platform,
// and a platform without one stops here.

#if !defined(ZC_WINDOW_PLATFORM_X11)
#error "This platform has no implementation of the window-system seam (see platform/x11/)"
#endif

#include <functional>
#include <memory>

class QWidget;

namespace window_platform {

// Something the window system does for the program while it lives: a watch, a catch of keys.
// Destroying it ends it.
class THook {
public:
    THook() = default;
    virtual ~THook() = default;
    THook(const THook&) = delete;
    THook& operator=(const THook&) = delete;
};

// Whether the window system tells of every change of the stacking order, so that the strip
// needs to be raised only after a change rather than at every tick.
bool TellsStackingChanges();
// Calls `onChange` whenever a top-level window of any program is mapped, unmapped, moved,
// resized or restacked, for as long as the hook lives; null where the window system cannot
// tell.
std::unique_ptr<THook> WatchStacking(std::function<void()> onChange);
// Whether a mapped window lies above `window` (its window manager's frame) and overlaps it.
// True when the window system cannot tell, so that the caller raises rather than stays
// covered.
bool IsCovered(const QWidget& window);
// Sends the requests made so far (a raise) at once: an idle program would otherwise send them
// only with its next event.
void SendRequests();

// Takes the window's taskbar (and pager) entry away; the window stays where it is.
void HideTaskbarEntry(QWidget& window);

// Calls `onCaretKey` at every press of the caret key, taken before the input method makes it
// a dead key, for as long as the hook lives; null where the window system hands the dead key
// on as a key event of its own.
std::unique_ptr<THook> CatchCaretKey(std::function<void()> onCaretKey);
// Asks the window system to report a held key by its presses and one release when it is let
// go, so that a command on a key's release acts once however long the key is held.
void ReportHeldKeysOnce();

// Asks the window manager for a frame of border and title bar alone, without minimise,
// maximise and close buttons, that can be moved but not sized; before the window is mapped.
void AskForTitleBarWithoutButtons(QWidget& window);

} // namespace window_platform
