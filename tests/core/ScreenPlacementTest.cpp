/*
 * Tests the screen placement functions: KeptOnScreens moves a window onto the nearest screen and
 * narrows it when needed, HoldingScreen picks the index of the screen that holds a window,
 * MovedOntoScreen moves a window without resizing it, and AttachedBelowOrAbove places a second
 * window next to the strip. Each test is a table of named cases run through one EXPECT_EQ. The
 * case name is streamed into the failure message, and the operator below prints the two rectangles
 * being compared.
 */
#include "core/ScreenPlacement.h"

#include <climits>
#include <gtest/gtest.h>
#include <ostream>

// Names a rectangle in a failure message.
static std::ostream& operator<<(std::ostream& out, const TScreenRect& r) {
    // Prints as "left,top widthxheight", for example "1380,32 484x60", so a failing case shows
    // both rectangles.
    return out << r.Left << "," << r.Top << " " << r.Width << "x" << r.Height;
}

namespace {

// The strip's own width, so KeptOnScreens never narrows it below 484, even on the 400-pixel
// kNarrow screen.
constexpr int kMinimumWidth = 484;
// One monitor of 1920 × 1080, and the logical sizes Qt gives it at scale factors 1.25, 1.5
// and 2.
const std::vector<TScreenRect> kOne{{0, 0, 1920, 1080}};
// 1920 / 1.25 = 1536 and 1080 / 1.25 = 864.
const std::vector<TScreenRect> kScale125{{0, 0, 1536, 864}};
// 1920 / 1.5 = 1280 and 1080 / 1.5 = 720.
const std::vector<TScreenRect> kScale15{{0, 0, 1280, 720}};
// Halving 1920 × 1080 gives 960 × 540, narrower than two strips side by side.
const std::vector<TScreenRect> kScale2{{0, 0, 960, 540}};
// Two monitors side by side on one desktop, as a docked laptop has them.
const std::vector<TScreenRect> kTwo{{0, 0, 1920, 1080}, {1920, 0, 1920, 1080}};
// A smaller monitor left of the primary one, its origin in negative coordinates.
const std::vector<TScreenRect> kLeftOfPrimary{{-1280, 0, 1280, 1024}, {0, 0, 1920, 1080}};
const std::vector<TScreenRect> kSmall{{0, 0, 800, 600}};
const std::vector<TScreenRect> kXga{{0, 0, 1024, 768}};
// Narrower than kMinimumWidth, so a window kept on it overhangs the right edge.
const std::vector<TScreenRect> kNarrow{{0, 0, 400, 300}};
// A panel along the top takes 24 pixels from the usable area.
const std::vector<TScreenRect> kWithPanel{{0, 24, 1920, 1056}};

} // namespace

// The expected places come from the screen's far edge minus the window's size. Past the right edge
// of kOne the left is 1920 - 484 = 1436, and past the bottom the top is 1080 - 60 = 1020. A window
// across both monitors goes to the one it covers more of. At 1700 it has 220 pixels on the first
// and 264 on the second, so it goes to 1920. A window taller than the screen keeps its height and
// is put at the screen's top.
TEST(KeptOnScreens, AStripOffEveryScreenGoesOntoTheNearestByTheSmallestMove) {
    const struct {
        const char* name;
        std::vector<TScreenRect> screens;
        TScreenRect window;
        TScreenRect expected;
    } cases[] = {
        {"on the screen: kept", kOne, {1380, 32, 484, 60}, {1380, 32, 484, 60}},
        {"touching every edge: kept", kOne, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
        {"partly past the left edge", kOne, {-100, 32, 484, 60}, {0, 32, 484, 60}},
        {"beyond the left edge", kOne, {-3000, 32, 484, 60}, {0, 32, 484, 60}},
        {"beyond the right edge", kOne, {5000, 32, 484, 60}, {1436, 32, 484, 60}},
        {"one pixel past the right edge", kOne, {1437, 32, 484, 60}, {1436, 32, 484, 60}},
        {"beyond the top edge", kOne, {100, -500, 484, 60}, {100, 0, 484, 60}},
        {"beyond the bottom edge", kOne, {100, 5000, 484, 60}, {100, 1020, 484, 60}},
        {"top left corner", kOne, {-3000, -500, 484, 60}, {0, 0, 484, 60}},
        {"top right corner", kOne, {5000, -500, 484, 60}, {1436, 0, 484, 60}},
        {"bottom left corner", kOne, {-3000, 5000, 484, 60}, {0, 1020, 484, 60}},
        {"bottom right corner", kOne, {5000, 5000, 484, 60}, {1436, 1020, 484, 60}},
        {"on the second monitor: kept", kTwo, {3000, 32, 484, 60}, {3000, 32, 484, 60}},
        {"across both monitors: onto the one holding more",
         kTwo,
         {1700, 32, 484, 60},
         {1920, 32, 484, 60}},
        {"across both monitors, more on the first", kTwo, {1600, 32, 484, 60}, {1436, 32, 484, 60}},
        {"on a monitor that is gone", kOne, {3000, 32, 484, 60}, {1436, 32, 484, 60}},
        {"below the second monitor", kTwo, {3000, 1500, 484, 60}, {3000, 1020, 484, 60}},
        {"left of a monitor with negative origin",
         kLeftOfPrimary,
         {-5000, 32, 484, 60},
         {-1280, 32, 484, 60}},
        {"below the left monitor, nearer it",
         kLeftOfPrimary,
         {-900, 1100, 484, 60},
         {-900, 964, 484, 60}},
        {"wider than the screen: narrowed", kXga, {-532, 32, 1500, 60}, {0, 32, 1024, 60}},
        {"wider than a screen below the minimum width",
         kNarrow,
         {-50, 32, 1500, 60},
         {0, 32, 484, 60}},
        {"at the minimum width on a narrower screen",
         kNarrow,
         {100, 32, 484, 60},
         {0, 32, 484, 60}},
        {"a stored first-start place on 800 x 600",
         kSmall,
         {1404, 32, 484, 60},
         {316, 32, 484, 60}},
        {"big strip with the percent panel at the bottom of 800 x 600",
         kSmall,
         {100, 560, 484, 115},
         {100, 485, 484, 115}},
        {"taller than the screen", kNarrow, {0, 100, 484, 400}, {0, 0, 484, 400}},
        {"above the panel's area", kWithPanel, {100, 0, 484, 60}, {100, 24, 484, 60}},
        {"scale 1.25", kScale125, {1404, 32, 484, 60}, {1052, 32, 484, 60}},
        {"scale 1.5", kScale15, {1404, 32, 484, 60}, {796, 32, 484, 60}},
        {"scale 2", kScale2, {1404, 32, 484, 60}, {476, 32, 484, 60}},
        {"scale 2, bottom right", kScale2, {900, 500, 484, 60}, {476, 480, 484, 60}},
        {"no screens known: kept", {}, {5000, 5000, 484, 60}, {5000, 5000, 484, 60}},
        // Damaged stored numbers must not overflow.
        {"largest place", kTwo, {INT32_MAX, INT32_MAX, 484, 60}, {3356, 1020, 484, 60}},
        {"smallest place", kTwo, {INT32_MIN, INT32_MIN, 484, 60}, {0, 0, 484, 60}},
        {"largest size", kOne, {0, 0, INT32_MAX, INT32_MAX}, {0, 0, 1920, INT32_MAX}},
    };
    // The case name labels the failure, because the expected rectangles alone do not say which
    // rule was tested.
    for (const auto& c : cases) {
        EXPECT_EQ(KeptOnScreens(c.screens, c.window, kMinimumWidth), c.expected) << c.name;
    }
}

// HoldingScreen returns an index into the screen list. When the window overlaps no screen, the
// nearest screen wins. In the last case the window spans x 1678 to 2162, which lies over both
// monitors' columns, so both are equally near and the lower index is taken.
TEST(HoldingScreen, MostOfTheWindowOrTheNearestScreen) {
    const struct {
        const char* name;
        std::vector<TScreenRect> screens;
        TScreenRect window;
        std::size_t expected;
    } cases[] = {
        {"wholly on the second", kTwo, {3000, 32, 484, 60}, 1},
        {"more on the first", kTwo, {1600, 32, 484, 60}, 0},
        {"more on the second", kTwo, {1700, 32, 484, 60}, 1},
        {"right of both: the second", kTwo, {5000, 32, 484, 60}, 1},
        {"left of both: the first", kTwo, {-3000, 32, 484, 60}, 0},
        {"below the left one", kLeftOfPrimary, {-900, 1100, 484, 60}, 0},
        {"above, nearer the right one", kLeftOfPrimary, {100, -50, 484, 60}, 1},
        {"equally near: the first", kTwo, {1678, 2000, 484, 60}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HoldingScreen(c.screens, c.window), c.expected) << c.name;
    }
}

// The screen is the second monitor, whose left is at 1920. Past the right edge, 3840 - 300 = 3540.
// Past the bottom, 1080 - 150 = 930. A window wider than the screen keeps its width and lines up
// with the screen's left edge.
TEST(MovedOntoScreen, AWindowOfFixedSizeIsMovedButNeverResized) {
    // The minimum width of a dialog is its own width: it is never narrowed.
    const TScreenRect screen{1920, 0, 1920, 1080};
    const struct {
        const char* name;
        TScreenRect window;
        TScreenRect expected;
    } cases[] = {
        {"on the screen", {2000, 100, 300, 150}, {2000, 100, 300, 150}},
        {"on the other monitor", {800, 460, 300, 150}, {1920, 460, 300, 150}},
        {"past the right edge: moved left", {3700, 100, 300, 150}, {3540, 100, 300, 150}},
        {"past the bottom: moved up", {2000, 1000, 300, 150}, {2000, 930, 300, 150}},
        {"wider than the screen: left edges aligned",
         {3000, 100, 2000, 150},
         {1920, 100, 2000, 150}},
    };
    for (const auto& c : cases) {
        // Passing the window's own width as the minimum width rules out narrowing.
        EXPECT_EQ(MovedOntoScreen(screen, c.window, c.window.Width), c.expected) << c.name;
    }
}

// The log goes 2 pixels below the strip when its 480 pixels fit before the screen's bottom. At
// strip top 538 that is 538 + 60 + 2 = 600, and 600 + 480 = 1080 fits exactly. At 539 it would end
// at 1081, so the log goes above instead: 539 - 2 - 480 = 57. If neither side has room, the log is
// shortened to the larger one. At scale 2 with the strip at 400, there is 398 pixels above and 540
// - 462 = 78 below, so the log goes above with height 398.
TEST(AttachedBelowOrAbove, BelowAboveOrShortenedToTheLargerRoom) {
    // The log window is 480 high with its title bar and as wide as the strip; 2 pixels apart.
    const TScreenRect log{0, 0, 484, 480};
    const struct {
        const char* name;
        TScreenRect screen;
        TScreenRect strip;
        TScreenRect expected;
    } cases[] = {
        {"room below", {0, 0, 1920, 1080}, {1380, 32, 484, 60}, {1380, 94, 484, 480}},
        {"bottom edge exactly reached",
         {0, 0, 1920, 1080},
         {100, 538, 484, 60},
         {100, 600, 484, 480}},
        {"bottom edge crossed: above",
         {0, 0, 1920, 1080},
         {100, 539, 484, 60},
         {100, 57, 484, 480}},
        {"strip 40 above the bottom: above",
         {0, 0, 1920, 1080},
         {100, 980, 484, 60},
         {100, 498, 484, 480}},
        {"on the second monitor",
         {1920, 0, 1920, 1080},
         {3000, 980, 484, 60},
         {3000, 498, 484, 480}},
        {"scale 2 at the top: below, shortened",
         {0, 0, 960, 540},
         {476, 32, 484, 60},
         {476, 94, 484, 446}},
        {"scale 2 at the bottom: above, shortened",
         {0, 0, 960, 540},
         {476, 400, 484, 60},
         {476, 0, 484, 398}},
        {"on a monitor below another",
         {0, 1080, 1920, 1080},
         {100, 1100, 484, 60},
         {100, 1162, 484, 480}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AttachedBelowOrAbove(c.screen, c.strip, log, 2), c.expected) << c.name;
    }
}
