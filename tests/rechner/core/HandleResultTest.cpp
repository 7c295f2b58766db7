/*
 * Tests HandleResult, which turns one evaluation result into everything the window shows. It takes
 * the input line, exponent, result kind, digit count, preferences and formula, and gives input
 * text and selection, history and log lines, clipboard text or an error message. Success and
 * Failure build the EvalResult, and a success relies on the default Code. A failure clears every
 * other output and selects the character at the reported position.
 */
#include "rechner/core/HandleResult.h"

#include <gtest/gtest.h>

namespace {

EvalResult Success(Extended value) {
    EvalResult r;
    r.Value = value;
    return r;
}

EvalResult Failure(std::uint8_t code, std::int32_t position) {
    EvalResult r;
    r.Code = code;
    r.Position = position;
    return r;
}

// The preferences of the examples: clipboard with formula, no padding.
CalcPreferences Unpadded() {
    // Default preferences pad decimals with zeros, so 5 at 14 digits shows as 5,00000000000000.
    // With padding off it shows as 5.
    CalcPreferences p;
    p.PadDecimalsWithZeros = false;
    return p;
}

} // namespace

TEST(HandleResult, SuccessFillsInputLineHistoryLogAndClipboard) {
    const HandleResultOutcome o =
        HandleResult("2+3", Success(5), 0, rkPlain, 14, Unpadded(), "2+3");
    EXPECT_TRUE(o.Success);
    EXPECT_EQ(o.InputText, "5");
    // Start and length: the whole one-character result is selected.
    EXPECT_EQ(o.Selection, (TextSelection{0, 1}));
    EXPECT_EQ(o.HistoryExpression, "2+3");
    EXPECT_EQ(o.HistoryResultLine, "= 5 [Genauigkeit: 14 Stellen]");
    EXPECT_EQ(o.LogLine, "2+3 = 5 [Genauigkeit: 14 Stellen]");
    // The clipboard formula gets spaces around the operator, unlike the history and log lines.
    EXPECT_EQ(o.ClipboardText, "2 + 3 = 5");
    EXPECT_EQ(o.ErrorMessage, "");
}

TEST(HandleResult, PreferencesShapeTheOutcome) {
    CalcPreferences padded;
    const HandleResultOutcome withZeros =
        HandleResult("2+3", Success(5), 0, rkPlain, 14, padded, "2+3");
    EXPECT_EQ(withZeros.InputText, "5,00000000000000");
    EXPECT_EQ(withZeros.Selection, (TextSelection{0, 16}));
    EXPECT_EQ(withZeros.ClipboardText, "2 + 3 = 5,00000000000000");

    CalcPreferences caretAtEnd = Unpadded();
    caretAtEnd.NoSelectAfterCalc = true;
    // 1.234,5 has seven characters, so {7, 0} leaves the caret after the last one with nothing
    // selected.
    EXPECT_EQ(HandleResult("1000+234,5", Success(1234.5L), 0, rkPlain, 2, caretAtEnd, "").Selection,
              (TextSelection{7, 0}));

    CalcPreferences resultOnly = Unpadded();
    resultOnly.CopyWithFormula = false;
    EXPECT_EQ(
        HandleResult("1000+234,5", Success(1234.5L), 0, rkPlain, 2, resultOnly, "").ClipboardText,
        "1.234,5");

    CalcPreferences noClipboard = Unpadded();
    noClipboard.CopyResultToClipboard = false;
    EXPECT_FALSE(
        HandleResult("2+3", Success(5), 0, rkPlain, 2, noClipboard, "").ClipboardText.has_value());
}

TEST(HandleResult, FunctionResultsCarryTheirPrefixAndFormula) {
    const HandleResultOutcome root =
        HandleResult("2+2", Success(2), 0, rkSqrt, 2, Unpadded(), "2+2");
    // Two digits print as " 2" with a leading space, where 14 prints without one.
    EXPECT_EQ(root.HistoryResultLine, "<Wurzel> = 2 [Genauigkeit:  2 Stellen]");
    EXPECT_EQ(root.ClipboardText, "Wurzel aus (2 + 2) = 2");

    const HandleResultOutcome power =
        HandleResult("2+7", Success(81), 2, rkPower, 2, Unpadded(), "2+7");
    EXPECT_EQ(power.HistoryResultLine, "< X^y  mit y: 2 > = 81 [Genauigkeit:  2 Stellen]");
    EXPECT_EQ(power.LogLine, "2+7 < X^y  mit y: 2 > = 81 [Genauigkeit:  2 Stellen]");
    EXPECT_EQ(power.ClipboardText, "(2 + 7)^2 = 81");

    const HandleResultOutcome bigExponent =
        HandleResult("2", Success(1), 1000, rkPower, 0, Unpadded(), "2");
    // An exponent of 1000 is written as 1E3, both in the history line and in the clipboard
    // formula.
    EXPECT_EQ(bigExponent.HistoryResultLine, "< X^y  mit y: 1E3 > = 1 [ohne Nachkommastelle]");
    EXPECT_EQ(bigExponent.ClipboardText, "(2)^1E3 = 1");
}

TEST(HandleResult, ErrorSelectsTheOffendingCharacter) {
    // Position -1 selects the last character, the stray closing bracket of 2+3). A position past
    // the end of 5+ puts the caret at its end with length 0, and an empty line selects nothing.
    const struct {
        const char* name;
        const char* inputLine;
        std::uint8_t code;
        std::int32_t position;
        const char* message;
        TextSelection selection;
    } cases[] = {
        {"letter", "3a", 4, 1, "Buchstaben nicht erlaubt", {1, 1}},
        {"closing bracket without opening one", "2+3)", 7, -1, "Klammern falsch !", {3, 1}},
        {"opening bracket", "(2+3", 7, 0, "Klammern falsch !", {0, 1}},
        {"empty line", "", 1, 0, "Keine Eingabe vorh.!", {0, 0}},
        {"too long has no message", "1+1", 2, 0, "", {0, 1}},
        {"position past the end", "5+", 5, 5, "falsches Rechenzeichen", {2, 0}},
        {"position counts the cleaned text", "1 + a", 4, 2, "Buchstaben nicht erlaubt", {2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HandleResultOutcome o = HandleResult(c.inputLine, Failure(c.code, c.position), 0,
                                                   rkPlain, 2, CalcPreferences{}, c.inputLine);
        // A failure fills only the message and the selection, and every other output stays empty.
        EXPECT_FALSE(o.Success);
        EXPECT_EQ(o.ErrorMessage, c.message);
        EXPECT_EQ(o.Selection, c.selection);
        EXPECT_EQ(o.InputText, "");
        EXPECT_EQ(o.HistoryExpression, "");
        EXPECT_EQ(o.LogLine, "");
        EXPECT_FALSE(o.ClipboardText.has_value());
    }
}
