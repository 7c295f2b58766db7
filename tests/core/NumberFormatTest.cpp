/*
 * Tests the two formatting steps. ValueText writes an Extended with 14 decimals and a comma, or in
 * exponent form from 1E18 on and for infinity. FormatNumberText rounds such text to N decimals,
 * groups thousands with points, and trims or pads the fraction. Texts it cannot read as a number
 * come back unchanged, and exponent texts of 1E18 and more are shown with 15 significant digits.
 */
#include "core/NumberFormat.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// A value and the exact text ValueText must give for it.
struct ValueCase {
    const char* name;
    Extended value;
    const char* text;
};

// A text with its decimals n, its padding choice and the expected formatted text.
struct FormatCase {
    const char* name;
    AnsiString text;
    int n;
    bool padZeros;
    const char* expected;
};

// Runs each case under its name, so a failure names the case.
void CheckFormatCases(std::initializer_list<FormatCase> cases) {
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatNumberText(c.text, c.n, c.padZeros), c.expected);
    }
}

} // namespace

// The value is first rounded to 18 significant digits, then to 14 decimals, half away from zero.
// 0,12345678901234499999 becomes 0,123456789012345000 on 18 digits, a tie at the 14th decimal, so
// it rounds to ...235. Values that round to zero lose their minus sign.
TEST(ValueText, FixedWithFourteenDecimals) {
    const ValueCase cases[] = {
        {"integer", 5, "5,00000000000000"},
        {"zero", 0, "0,00000000000000"},
        {"negative zero", -0.0L, "0,00000000000000"},
        {"tiny negative rounds to zero without sign", -4e-15L, "0,00000000000000"},
        {"half of the last place rounds away", 5e-15L, "0,00000000000001"},
        {"negative half rounds away", -5e-15L, "-0,00000000000001"},
        {"fraction", 1234.5678L, "1234,56780000000000"},
        {"engine's two thirds", 0.666666666666667L, "0,66666666666667"},
        {"carry into the integer part", 0.999999999999999L, "1,00000000000000"},
        {"rounded on 18 digits, not on the exact value", 0.12345678901234499999L,
         "0,12345678901235"},
        {"digits beyond the 18th are zeros", 123456789012345678.0L,
         "123456789012345678,00000000000000"},
        {"an exact tie of the 19th digit rounds away", 123456789012345678.5L,
         "123456789012345679,00000000000000"},
        {"a negative exact tie of the 19th digit rounds away", -123456789012345676.5L,
         "-123456789012345677,00000000000000"},
        {"eighteen digits with fraction", -12345678.9012345678L, "-12345678,90123456780000"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValueText(c.value), c.text);
    }
}

// From 1E18 on, up to 18 significant digits are written and trailing zeros are dropped:
// 999999999999999999,6875 rounds on 18 digits to 1E18.
TEST(ValueText, HugeValuesUseTheGeneralForm) {
    const ValueCase cases[] = {
        {"1E18", 1e18L, "1E18"},
        {"rounds up to 1E18 on 18 digits", 999999999999999999.6875L, "1E18"},
        {"negative with 18 digits", -1.23456789012345678e25L, "-1,23456789012345678E25"},
        {"infinity", std::numeric_limits<Extended>::infinity(), "INF"},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValueText(c.value), c.text);
    }
}

// Without padding, trailing fraction zeros and a bare comma are trimmed. N = 0 rounds ties to
// even, so 2,5 gives 2, 3,5 gives 4 and -0,5 gives 0 without a minus. Other N round half away on
// the decimal text: 2,675 is 2,67500000000000 there, so it gives 2,68.
TEST(FormatNumberText, ResultsWithoutPadding) {
    CheckFormatCases({
        {"5 with 0", ValueText(5), 0, false, "5"},
        {"5 with 2", ValueText(5), 2, false, "5"},
        {"5 with 14", ValueText(5), 14, false, "5"},
        {"grouped and rounded", ValueText(1234.5678L), 2, false, "1.234,57"},
        {"grouped integer", ValueText(1234.5678L), 0, false, "1.235"},
        {"trailing zeros trimmed", ValueText(1234.5678L), 14, false, "1.234,5678"},
        {"2,5 ties to even", ValueText(2.5L), 0, false, "2"},
        {"3,5 ties to even", ValueText(3.5L), 0, false, "4"},
        {"0,5 ties to even", ValueText(0.5L), 0, false, "0"},
        {"-2,5 ties to even", ValueText(-2.5L), 0, false, "-2"},
        {"-0,5 gives no minus", ValueText(-0.5L), 0, false, "0"},
        {"0,25 rounds away", ValueText(0.25L), 1, false, "0,3"},
        {"0,125 rounds away", ValueText(0.125L), 2, false, "0,13"},
        {"2,675 rounds away although its binary value lies below", ValueText(2.675L), 2, false,
         "2,68"},
        {"negative grouped", ValueText(-1234.5L), 1, false, "-1.234,5"},
        {"negative carry into a new group", ValueText(-999.5L), 0, false, "-1.000"},
        {"carry to a longer integer", ValueText(99.995L), 2, false, "100"},
        {"small positive to zero", ValueText(0.004L), 2, false, "0"},
        {"small negative to zero", ValueText(-0.004L), 2, false, "0"},
        {"one third", ValueText(0.333333333333333L), 14, false, "0,33333333333333"},
        {"two thirds", ValueText(0.666666666666667L), 14, false, "0,66666666666667"},
        {"almost one", ValueText(0.999999999999999L), 14, false, "1"},
        {"four digits with sign", ValueText(-123), 0, false, "-123"},
        {"eighteen digits grouped", ValueText(123456789012345678.0L), 0, false,
         "123.456.789.012.345.678"},
    });
}

// Padding fills the fraction to exactly N digits, and adds a comma to a text without one.
TEST(FormatNumberText, ResultsWithPadding) {
    CheckFormatCases({
        {"5 with 14", ValueText(5), 14, true, "5,00000000000000"},
        {"5 with 2", ValueText(5), 2, true, "5,00"},
        {"5 with 0", ValueText(5), 0, true, "5"},
        {"partly filled", ValueText(1234.5L), 3, true, "1.234,500"},
        {"zero", ValueText(0), 2, true, "0,00"},
        {"text without comma", "100", 2, true, "100,00"},
        {"text without comma grouped", "1234", 2, true, "1.234,00"},
    });
}

// A point makes a text unreadable, so it comes back as typed even with padding. An empty text or a
// lone comma reads as zero. Readable text without padding keeps no more decimals than it had.
TEST(FormatNumberText, OtherTexts) {
    CheckFormatCases({
        {"edit text keeps its decimals", "12,5", 3, false, "12,5"},
        {"edit text to integer", "12,5", 0, false, "12"},
        {"edit text rounded", "2,555", 2, false, "2,56"},
        {"thousands separator cannot be read", "1.234,5", 2, true, "1.234,5"},
        {"point alone cannot be read", "1.000", 2, true, "1.000"},
        {"empty text with 2", "", 2, false, "0,00"},
        {"empty text with 2 and padding", "", 2, true, "0,00"},
        {"empty text with 0", "", 0, true, "0"},
        {"empty text with 14", "", 14, false, "0,00000000000000"},
        {"letters stay", "abc", 2, true, "abc"},
        {"an expression stays", "2+3", 2, true, "2+3"},
        {"lone comma is zero", ",", 2, true, "0,00"},
    });
}

// Values of 1E18 and more are shown with 15 significant digits and are never padded, grouped or
// trimmed to N. A small exponent text such as "1,5E3" is read as 1500 and formatted as a plain
// number.
TEST(FormatNumberText, ExponentTexts) {
    CheckFormatCases({
        {"huge value in 15 digits, not padded", ValueText(1.23456789012345678e20L), 2, true,
         "1,23456789012346E20"},
        {"huge value not trimmed", ValueText(1e20L), 14, false, "1E20"},
        {"huge negative", ValueText(-4.5e30L), 0, true, "-4,5E30"},
        {"plain digits of 1E18 and more", "12345678901234567890", 2, true, "1,23456789012346E19"},
        {"small exponent text is formatted as a plain number", "1,5E3", 2, true, "1.500,00"},
        {"tiny exponent text rounds to zero", "1E-25", 2, true, "0,00"},
    });
}
