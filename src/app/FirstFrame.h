#pragma once
// Work that the window's first frame does not need waits until it is on the screen: the
// user sees the strip without it sooner.

#include <functional>

class QWidget;

// Runs `work` once, from the event loop, after `window` has painted for the first time.
void AfterFirstFrame(QWidget& window, std::function<void()> work);
