/*
 * Computes the info window's top-left corner from the main window's and the monitor's rectangles.
 */
#include "InfoPlacement.h"

#include <algorithm>

TScreenPoint InfoWindowPosition(TScreenRect mainWindow, TScreenRect monitor, int width,
                                int height) {
    int x = mainWindow.Left;
    int y = mainWindow.Top + mainWindow.Height;
    // Example: monitor at 0 and 1920 wide, main window at 1500 and 400 wide, window 600 wide: 2100
    // > 1920, so x = 1300.
    if (std::max(monitor.Left, 0) + monitor.Width < width + x) {
        x = mainWindow.Left + mainWindow.Width - width;
    }
    if (std::max(monitor.Top, 0) + monitor.Height < height + y) {
        y = mainWindow.Top - height;
    }
    return {x - 2, y + 2};
}
