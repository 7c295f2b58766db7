#pragma once
// The decisions of loading the settings that need no window: where a stored position lands
// on a narrower screen, and which values the defaults replace when the file is missing or
// damaged. The main window reads its state into a TSettingsValues, lets these functions
// decide and applies the outcome.

#include "SettingsFile.h"

#include <cstdint>
#include <optional>

// What loading needs to know about the screen and the window.
struct TWindowFacts {
    // The right edge (the first column past it) of the screen that holds the stored place:
    // the screen's width for a screen at the desktop's left.
    int ScreenRight = 0;
    int MinWindowWidth = 0;  // the main window's minimum width
    int InputLineHeight = 0; // the height the window gets before the mode switch sets it
};

// A window stored at `left` whose right edge would pass the screen's right edge is moved
// left to 56 pixels before it. Only the right edge is guarded.
std::int32_t ScreenWidthGuard(std::int32_t left, std::int32_t width, int screenRight);

// The first-start values, put over what loading found when the file was missing or could
// not be read to its end: position (from the window's current width), size, mode, frame
// colour, font size, decimals, taskbar entry, percent rate and panel and the three clipboard
// and selection choices. The transparency flag, the fixed value, its operation and the zero
// padding keep what they hold.
void ApplySettingsDefaults(TSettingsValues& state, const TWindowFacts& facts);

// The window's state after loading: `before` is the state the window holds when loading
// starts, `file` what was read from the settings file (nothing when there is none).
// Values are taken as far as the file could be read; the bounds are taken once the frame
// colour is read, guarded against the screen width and widened to the minimum width.
TSettingsValues ResolveLoadedSettings(const TSettingsValues& before,
                                      const std::optional<TSettingsRead>& file,
                                      const TWindowFacts& facts);
