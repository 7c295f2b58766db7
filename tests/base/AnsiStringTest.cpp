#include "base/AnsiString.h"

#include <gtest/gtest.h>

TEST(AnsiCodec, EveryByteSurvivesARoundTrip) {
    AnsiString all;
    for (int b = 0; b < 256; ++b) {
        all.push_back(static_cast<char>(b));
    }
    const std::u16string wide = AnsiToUtf16(all);
    ASSERT_EQ(wide.size(), 256u);
    EXPECT_EQ(Utf16ToAnsi(wide), all);
}

TEST(AnsiCodec, CalculatorCharacters) {
    struct Case {
        unsigned char byte;
        char16_t unit;
    };
    const Case cases[] = {
        {0xD7, u'\u00D7'}, // multiplication sign
        {0xF7, u'\u00F7'}, // division sign
        {0xB2, u'\u00B2'}, // superscript two
        {0xB9, u'\u00B9'}, // superscript one
        {0xB1, u'\u00B1'}, // plus-minus
        {0x97, u'\u2014'}, // em dash: the history separator line
        {0x80, u'\u20AC'}, // euro sign
        {0xFC, u'\u00FC'}, // u umlaut
        {0x81, u'\u0081'}, // undefined in the code page: kept as the C1 control
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        EXPECT_EQ(AnsiCharToUtf16(c.byte), c.unit);
        EXPECT_EQ(static_cast<unsigned char>(Utf16CharToAnsi(c.unit)), c.byte);
    }
}

TEST(AnsiCodec, UnmappableBecomesQuestionMark) {
    EXPECT_EQ(Utf16ToAnsi(u"a\u03C0b\u4E2D\U0001F600"), "a?b???"); // the emoji is two units
    EXPECT_EQ(Utf16CharToAnsi(u'\u0100'), '?');
}
