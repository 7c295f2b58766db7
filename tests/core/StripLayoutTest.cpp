/*
 * Tests StripLayoutFor, which turns a strip mode (small or big, plus an optional panel) and the
 * input line's height into the strip's height, the places of its parts and which panel shows. It
 * also tests how SwitchedSize and Shown change a mode.
 */
#include "core/StripLayout.h"

#include <gtest/gtest.h>

namespace {

// The first member is false for the small strip and true for the big one. The second names the
// panel shown under it.
constexpr TStripMode kSmall{false, TStripPanel::None};
constexpr TStripMode kBig{true, TStripPanel::None};
constexpr TStripMode kBigPercent{true, TStripPanel::Percent};
constexpr TStripMode kBigFixed{true, TStripPanel::FixedValue};
constexpr TStripMode kSmallFixed{false, TStripPanel::FixedValue};

} // namespace

// A 49-pixel input line instead of 22 adds 27 to the height and to each of the three places: 25,
// 27 and 54 become 52, 54 and 81. Over the 60 of the plain big strip, the percent panel adds 55
// and the fixed-value panel adds 32.
TEST(StripLayout, HeightsAndPlacesOfEveryMode) {
    const struct {
        const char* name;
        TStripMode mode;
        int inputLineHeight;
        TStripLayout layout;
    } cases[] = {
        // Font size 12 gives a 22-pixel input line at the client's top + 1.
        {"small", kSmall, 22, {30, 25, 27, 54, false, false}},
        {"big", kBig, 22, {60, 25, 27, 54, false, false}},
        {"big with percent", kBigPercent, 22, {115, 25, 27, 54, true, false}},
        {"big with fixed value", kBigFixed, 22, {92, 25, 27, 54, false, true}},
        {"small, fixed value kept", kSmallFixed, 22, {62, 25, 27, 54, false, true}},
        // Font size 32: a 49-pixel line pushes everything below it down.
        {"big, font 32", kBig, 49, {87, 52, 54, 81, false, false}},
        {"big with percent, font 32", kBigPercent, 49, {142, 52, 54, 81, true, false}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripLayoutFor(c.mode, 1, c.inputLineHeight), c.layout) << c.name;
    }
}

// Switching size keeps the FixedValue panel and drops Percent. Shown also drops Percent from a
// small mode, because the small strip never shows it.
TEST(StripLayout, TheSizeButtonKeepsOnlyTheFixedValuePanel) {
    const struct {
        TStripMode from;
        TStripMode to;
    } cases[] = {{kBig, kSmall},
                 {kSmall, kBig},
                 {kBigPercent, kSmall},
                 {kBigFixed, kSmallFixed},
                 {kSmallFixed, kBigFixed}};
    for (const auto& c : cases) {
        EXPECT_EQ(SwitchedSize(c.from), c.to);
    }
    // A small window stored with its percent panel down shows without it.
    EXPECT_EQ(Shown({false, TStripPanel::Percent}), kSmall);
    EXPECT_EQ(Shown(kBigPercent), kBigPercent);
    EXPECT_EQ(Shown(kSmallFixed), kSmallFixed);
}
