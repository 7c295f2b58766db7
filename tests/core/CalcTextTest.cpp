/*
 * Tests for the calculator's text functions: cleaning what the user typed, naming the precision,
 * the prefix of each history line, writing and reading exponents, error texts, and the text put on
 * the clipboard. Most tests are tables of input and expected output, traced by the input so that a
 * failure names its case.
 */
#include "core/CalcText.h"

#include <gtest/gtest.h>

// Dots between digits, spaces and a trailing equals sign are dropped, both x and X become '*', and
// empty text stays empty. The first literal is split after its escape because a hex escape would
// otherwise swallow the '4' that follows, since '4' is a hex digit.
TEST(CleanInput, ReplacesMultiplicationSignsAndDropsFormatting) {
    const struct {
        const char* text;
        const char* cleaned;
    } cases[] = {
        {"3\xD7"
         "4",
         "3*4"},
        {"3x4X5", "3*4*5"},
        {"1.234,5 + 2", "1234,5+2"},
        {"2+3=", "2+3"},
        {"( 3,14 * 3,17 ) / 18,125", "(3,14*3,17)/18,125"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CleanInput(c.text), c.cleaned);
    }
}

// Zero and one decimals are named in words. From 2 on, the number is padded to two characters,
// which is why 2 follows the colon with two spaces and 14 with one.
TEST(PrecisionNote, NamesTheDecimals) {
    EXPECT_EQ(PrecisionNote(0), " [ohne Nachkommastelle]");
    EXPECT_EQ(PrecisionNote(1), " [eine Nachkommastelle]");
    EXPECT_EQ(PrecisionNote(2), " [Genauigkeit:  2 Stellen]");
    EXPECT_EQ(PrecisionNote(14), " [Genauigkeit: 14 Stellen]");
}

// Only the power prefix uses the second argument; every other kind ignores the "2,5".
TEST(HistoryPrefix, OnePerKind) {
    const struct {
        ResultKind kind;
        const char* prefix;
    } cases[] = {
        {rkPlain, "= "},
        {rkSqrt, "<Wurzel> = "},
        {rkTan, "< tan  > = "},
        {rkSin, "< sin  > = "},
        {rkCos, "< cos  > = "},
        {rkArcTan, "< tan-\xB9> = "},
        {rkReciprocal, "< 1/x  > = "},
        {rkSquare, "<  x\xB2  > = "},
        {rkPower, "< X^y  mit y: 2,5 > = "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(HistoryPrefix(c.kind, "2,5"), c.prefix);
    }
}

// The second argument sets how many digits are kept, but at least two significant digits always
// show: 1234.5678 with 0 becomes "1,2E3". 1000 needs 4 digits to print without an exponent. The
// decimal mark is a comma.
TEST(ExponentText, UsesAtLeastTwoSignificantDigits) {
    EXPECT_EQ(ExponentText(2, 2), "2");
    EXPECT_EQ(ExponentText(1000, 2), "1E3");
    EXPECT_EQ(ExponentText(1000, 4), "1000");
    EXPECT_EQ(ExponentText(1234.5678L, 0), "1,2E3");
    EXPECT_EQ(ExponentText(0.5L, 14), "0,5");
    EXPECT_EQ(ExponentText(-1, 0), "-1");
}

// Only a comma counts as the decimal mark: "0.5" reads as 0, and empty text reads as 0 too.
TEST(ExponentFromDialogText, ReadsWithDecimalCommaOnly) {
    EXPECT_EQ(ExponentFromDialogText("0,5"), 0.5L);
    EXPECT_EQ(ExponentFromDialogText("-2"), -2);
    EXPECT_EQ(ExponentFromDialogText("0.5"), 0);
    EXPECT_EQ(ExponentFromDialogText(""), 0);
}

// Codes 1 to 12 have texts, but code 2 gives empty text. Codes outside that range, such as 0, 13,
// 255 and -1, also give empty text.
TEST(ErrorMessage, KnownCodesOnlyAndNoTextForTooLong) {
    EXPECT_EQ(ErrorMessage(1), "Keine Eingabe vorh.!");
    EXPECT_EQ(ErrorMessage(2), "");
    EXPECT_EQ(ErrorMessage(7), "Klammern falsch !");
    EXPECT_EQ(ErrorMessage(12), "Der Basiswert ist falsch");
    EXPECT_EQ(ErrorMessage(0), "");
    EXPECT_EQ(ErrorMessage(13), "");
    EXPECT_EQ(ErrorMessage(255), "");
    EXPECT_EQ(ErrorMessage(-1), "");
}

// Binary plus, minus and times get a space on each side, and '*' becomes the escaped sign. A sign
// at the start, after an operator or after an opening bracket stays next to its number. x, the
// division sign and the caret get no spaces, and spaces typed inside brackets are dropped. A
// trailing equals sign becomes " = ".
TEST(ClipboardPrettyPrint, SpacesOperatorsButNotSigns) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"1+2\xD7"
         "3+15,25",
         "1 + 2\xD7"
         "3 + 15,25"},
        {"2*3", "2 \xD7 3"},
        {"5-3", "5 - 3"},
        {"-5+3", "-5 + 3"},
        {"2*-3", "2 \xD7 -3"},
        {"2x-3", "2x-3"},
        {"(-2)-(-3)", "(-2) - (-3)"},
        {"(+2)", "(+2)"},
        {"2^-2", "2^-2"},
        {",5+,5", "0,5 + 0,5"},
        {"10-,5", "10 - 0,5"},
        {"-,5", "-,5"},
        {"( 3,14 * 3,17 ) / 18,125", "(3,14 \xD7 3,17)/18,125"},
        {"-1.234,5", "-1.234,5"},
        {"2+3=", "2 + 3 = "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ClipboardPrettyPrint(c.text), c.shown);
    }
}

// A "0" goes only before a ',' that starts the text or follows a space of the spacing;
// spaces the spacing puts at an end stay, those typed are dropped.
TEST(ClipboardPrettyPrint, ZeroBeforeACommaOnlyAtTheStartOrAfterASpace) {
    // A space typed before a comma is dropped, as in "2 ,5", so only the spacing's own spaces put
    // a 0 in front. Spaces typed at the end go, while the spacing's space after a final equals
    // sign stays.
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {",5+1", "0,5 + 1"},     {" ,5", "0,5"},   {"2 + ,5", "2 + 0,5"}, {"2*,5", "2 \xD7 0,5"},
        {"2=,5", "2 = 0,5"},     {"1/,5", "1/,5"}, {"(,5)", "(,5)"},      {"2^,5", "2^,5"},
        {"2*-,5", "2 \xD7 -,5"}, {"2 ,5", "2,5"},  {"2+3   ", "2 + 3"},   {"2+3 =  ", "2 + 3 = "},
        {"=2", " = 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ClipboardPrettyPrint(c.text), c.shown);
    }
}

// A plain result joins the spaced expression, " = " and the result. The function kinds wrap the
// expression in their word or sign and brackets, and the power uses the exponent passed in, "2".
// Because a typed trailing equals sign already prints as "2 + 3 = ", appending " = 5" gives the
// doubled "=  =".
TEST(ClipboardText, FormulaOfEachKindKeepsItsWords) {
    const struct {
        ResultKind kind;
        const char* expression;
        const char* result;
        const char* clipboard;
    } cases[] = {
        {rkPlain,
         "1+2\xD7"
         "3+15,25",
         "21,25",
         "1 + 2\xD7"
         "3 + 15,25 = 21,25"},
        {rkPlain, "2-5", "-3", "2 - 5 = -3"},
        {rkPlain, "1/,5", "2", "1/,5 = 2"},
        {rkPlain, "2+3   ", "5", "2 + 3 = 5"},
        {rkPlain, "2+3 =  ", "5", "2 + 3 =  = 5"},
        {rkSqrt, "2+2", "2", "Wurzel aus (2 + 2) = 2"},
        {rkTan, "45", "1", "tan (45) = 1"},
        {rkSin, "30", "0,5", "sin (30) = 0,5"},
        {rkCos, "-60", "0,5", "cos (-60) = 0,5"},
        {rkArcTan, "1", "45", "tan-\xB9 (1) = 45"},
        {rkReciprocal, "4", "0,25", "1 / (4) = 0,25"},
        {rkSquare, "-3", "9", "(-3)\xB2 = 9"},
        {rkPower, "2+7", "81", "(2 + 7)^2 = 81"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expression);
        EXPECT_EQ(ClipboardText(c.kind, c.expression, c.result, "2", true), c.clipboard);
    }
}

// Without the formula, the result text is returned as it is, dots included, and the expression is
// ignored.
TEST(ClipboardText, WithoutFormulaOnlyTheResult) {
    EXPECT_EQ(ClipboardText(rkPlain, "1234,5", "1.234,5", "", false), "1.234,5");
    EXPECT_EQ(ClipboardText(rkSqrt, "9", "-3", "", false), "-3");
}
