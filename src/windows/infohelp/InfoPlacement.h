#pragma once
// Where the info window opens: below the main window, or above it and right-aligned with it
// where the main window's monitor ends.

#include "core/ScreenPlacement.h"

struct TScreenPoint {
    int X;
    int Y;
};

// The top-left corner of a window of `width` × `height` opened against `mainWindow`. It goes
// below the main window with the left edges aligned; where that would cross the right edge of
// `monitor` the right edges are aligned instead, and where it would cross the bottom edge it
// goes above the main window. The monitor's left and top count as at least 0. The result is
// moved 2 pixels left and 2 down, so the frames do not cover each other.
TScreenPoint InfoWindowPosition(TScreenRect mainWindow, TScreenRect monitor, int width, int height);
