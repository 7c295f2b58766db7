#pragma once
// A screen reader started after the program still finds it. Qt before 6.5 asks the
// accessibility bus only once, when its bridge starts, whether assistive technologies are
// wanted; a program started with the session before the reader would stay invisible to it
// for the whole day.

#include <QtGlobal>

class QWidget;

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
// Once `window` has drawn its first frame, follows the bus's status and lets Qt's bridge
// connect as soon as it turns on. Nothing of it costs the start: no bus traffic happens
// before the first frame.
void WatchForLateReaders(QWidget& window);
#else
// Qt follows the status itself.
inline void WatchForLateReaders(QWidget&) {}
#endif
