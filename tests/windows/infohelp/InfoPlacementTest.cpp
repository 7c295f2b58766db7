/*
 * Table-driven check of InfoWindowPosition for a 388 by 536 info window beside a 600 by 40 main
 * window.
 */
#include "windows/infohelp/InfoPlacement.h"

#include <gtest/gtest.h>

TEST(InfoWindowPosition, BelowTheMainWindowOrFlippedAtTheMonitorEdges) {
    // The info window is 388 × 536, the main window 600 × 40, the monitor 1920 × 1080.
    const TScreenRect monitor{0, 0, 1920, 1080};
    const struct {
        const char* name;
        TScreenRect main;
        TScreenRect monitor;
        TScreenPoint expected;
    } cases[] = {
        {"room below and to the right", {100, 0, 600, 40}, monitor, {98, 42}},
        {"right edge exactly reached", {1532, 0, 600, 40}, monitor, {1530, 42}},
        {"right edge crossed by one pixel", {1533, 0, 600, 40}, monitor, {1743, 42}},
        {"bottom edge exactly reached", {100, 504, 600, 40}, monitor, {98, 546}},
        {"bottom edge crossed: above", {100, 505, 600, 40}, monitor, {98, -29}},
        {"bottom right corner: above, right-aligned", {1700, 1000, 600, 40}, monitor, {1910, 466}},
        {"monitor origin left of 0 counts as 0",
         {1000, 0, 600, 40},
         {-1280, 0, 1920, 1080},
         {998, 42}},
        {"monitor origin right of 0 shifts the edge",
         {1600, 0, 600, 40},
         {200, 0, 1920, 1080},
         {1598, 42}},
        {"monitor origin above 0 counts as 0",
         {100, 400, 600, 40},
         {0, -500, 1920, 1080},
         {98, 442}},
    };
    for (const auto& c : cases) {
        // 388 and 536 are the info window's width and height shared by every case.
        const TScreenPoint at = InfoWindowPosition(c.main, c.monitor, 388, 536);
        EXPECT_EQ(at.X, c.expected.X) << c.name;
        EXPECT_EQ(at.Y, c.expected.Y) << c.name;
    }
}
