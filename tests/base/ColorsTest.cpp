/*
 * Checks how TColor values resolve to plain RGB. System colour constants map to fixed RGB values
 * from a table. A system index past that table falls back to black, and plain RGB values pass
 * through unchanged. The channel helpers read a BGR layout: red in the low byte, green next, blue
 * in the third.
 */
#include "base/Colors.h"

#include <gtest/gtest.h>

TEST(Colors, ResolvesSystemAndRgbColours) {
    struct Case {
        const char* name;
        TColor in;
        TColor rgb;
    };
    const Case cases[] = {
        {"button face", clBtnFace, RGBColor(240, 240, 240)},
        {"button shadow", clBtnShadow, RGBColor(160, 160, 160)},
        {"highlight", clHighlight, RGBColor(0, 120, 215)},
        {"3D light", cl3DLight, RGBColor(227, 227, 227)},
        {"dark shadow", cl3DDkShadow, RGBColor(105, 105, 105)},
        {"grey text", clGrayText, RGBColor(109, 109, 109)},
        {"window", clWindow, clWhite},
        {"index beyond the table", 0x800000FF, clBlack},
        {"plain RGB", 16643051, 16643051},
        {"blue is in the high byte", clBlue, RGBColor(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ResolveColor(c.in), c.rgb);
    }
}

TEST(Colors, ChannelsOfTheBgrLayout) {
    EXPECT_EQ(RedOf(0x00336699), 0x99);
    EXPECT_EQ(GreenOf(0x00336699), 0x66);
    EXPECT_EQ(BlueOf(0x00336699), 0x33);
    EXPECT_FALSE(IsSystemColor(clNone));
}
