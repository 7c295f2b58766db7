/*
 * Tests ResultOutcome, which turns a typed line and an engine result into everything the window
 * shows after a calculation: input text, selection, history lines, log line, clipboard text and
 * error message. On success the preferences decide padding, the selection and what goes to the
 * clipboard, and function kinds add a prefix to the history and wrap the clipboard formula. On
 * failure only the message and a selection on the offending character are filled. The last test
 * runs the real CleanInput and TZULEval, so the engine's positions must be mapped back onto the
 * line as typed.
 */
#include "core/HandleResult.h"

#include <gtest/gtest.h>

// Gives failures a readable selection instead of its bytes.
void PrintTo(const TextSelection& s, std::ostream* os) {
    *os << "{" << s.Start << ", " << s.Length << "}";
}

namespace {

// Sets only Value and leaves Code and Position at their defaults, which ResultOutcome takes as a
// success in the tests below.
EvalResult Success(Extended value) {
    EvalResult r;
    r.Value = value;
    return r;
}

// Sets only Code and Position and leaves Value at its default, as a failing evaluation would.
EvalResult Failure(std::uint8_t code, std::int32_t position) {
    EvalResult r;
    r.Code = code;
    r.Position = position;
    return r;
}

// The preferences of the examples: clipboard with formula, no padding.
TPreferences Unpadded() {
    TPreferences p;
    p.PadDecimalsWithZeros = false;
    return p;
}

} // namespace

// With padding off, the result 5 shows as a bare "5", and the selection covers its one character.
TEST(HandleResult, SuccessFillsInputLineHistoryLogAndClipboard) {
    const HandleResultOutcome o =
        ResultOutcome("2+3", Success(5), 0, rkPlain, 14, Unpadded(), "2+3");
    EXPECT_TRUE(o.Success);
    EXPECT_EQ(o.InputText, "5");
    EXPECT_EQ(o.Selection, (TextSelection{0, 1}));
    EXPECT_EQ(o.HistoryExpression, "2+3");
    EXPECT_EQ(o.HistoryResultLine, "= 5 [Genauigkeit: 14 Stellen]");
    EXPECT_EQ(o.LogLine, "2+3 = 5 [Genauigkeit: 14 Stellen]");
    EXPECT_EQ(o.ClipboardText, "2 + 3 = 5");
    EXPECT_EQ(o.ErrorMessage, "");
}

TEST(HandleResult, PreferencesShapeTheOutcome) {
    // Default preferences pad with zeros: 5 at 14 digits gives "5," plus 14 zeros, 16 characters,
    // and the selection spans all 16.
    TPreferences padded;
    const HandleResultOutcome withZeros =
        ResultOutcome("2+3", Success(5), 0, rkPlain, 14, padded, "2+3");
    EXPECT_EQ(withZeros.InputText, "5,00000000000000");
    EXPECT_EQ(withZeros.Selection, (TextSelection{0, 16}));
    EXPECT_EQ(withZeros.ClipboardText, "2 + 3 = 5,00000000000000");

    TPreferences caretAtEnd = Unpadded();
    // NoSelectAfterCalc puts the caret behind the result: "1.234,5" has 7 characters, so the
    // selection is {7, 0}.
    caretAtEnd.NoSelectAfterCalc = true;
    EXPECT_EQ(
        ResultOutcome("1000+234,5", Success(1234.5L), 0, rkPlain, 2, caretAtEnd, "").Selection,
        (TextSelection{7, 0}));

    TPreferences resultOnly = Unpadded();
    // Without the formula, the clipboard holds only the formatted result.
    resultOnly.CopyWithFormula = false;
    EXPECT_EQ(
        ResultOutcome("1000+234,5", Success(1234.5L), 0, rkPlain, 2, resultOnly, "").ClipboardText,
        "1.234,5");

    TPreferences noClipboard = Unpadded();
    // With the clipboard off, ClipboardText is an empty optional rather than an empty string.
    noClipboard.CopyResultToClipboard = false;
    EXPECT_FALSE(
        ResultOutcome("2+3", Success(5), 0, rkPlain, 2, noClipboard, "").ClipboardText.has_value());
}

TEST(HandleResult, FunctionResultsCarryTheirPrefixAndFormula) {
    const HandleResultOutcome root =
        ResultOutcome("2+2", Success(2), 0, rkSqrt, 2, Unpadded(), "2+2");
    EXPECT_EQ(root.HistoryResultLine, "<Wurzel> = 2 [Genauigkeit:  2 Stellen]");
    EXPECT_EQ(root.ClipboardText, "Wurzel aus (2 + 2) = 2");

    // The third argument is the exponent that rkPower shows in the history prefix, and on the
    // clipboard after the bracketed expression.
    const HandleResultOutcome power =
        ResultOutcome("2+7", Success(81), 2, rkPower, 2, Unpadded(), "2+7");
    EXPECT_EQ(power.HistoryResultLine, "< X^y  mit y: 2 > = 81 [Genauigkeit:  2 Stellen]");
    EXPECT_EQ(power.LogLine, "2+7 < X^y  mit y: 2 > = 81 [Genauigkeit:  2 Stellen]");
    EXPECT_EQ(power.ClipboardText, "(2 + 7)^2 = 81");

    // An exponent of 1000 is written 1E3, and precision 0 turns the note into "[ohne
    // Nachkommastelle]".
    const HandleResultOutcome bigExponent =
        ResultOutcome("2", Success(1), 1000, rkPower, 0, Unpadded(), "2");
    EXPECT_EQ(bigExponent.HistoryResultLine, "< X^y  mit y: 1E3 > = 1 [ohne Nachkommastelle]");
    EXPECT_EQ(bigExponent.ClipboardText, "(2)^1E3 = 1");
}

TEST(HandleResult, ErrorSelectsTheOffendingCharacter) {
    // Each case pairs an engine code and position with the expected message and selection.
    // Position -1 for a stray closing bracket selects the last character, 3 in "2+3)". A position
    // past the end of "5+" becomes {2, 0}. Code 2 has no message but still selects one character.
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
        {"position counts the cleaned text", "1 + a", 4, 2, "Buchstaben nicht erlaubt", {4, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Default preferences are used, so the empty outputs below do not depend on padding or
        // clipboard settings.
        const HandleResultOutcome o = ResultOutcome(c.inputLine, Failure(c.code, c.position), 0,
                                                    rkPlain, 2, TPreferences{}, c.inputLine);
        EXPECT_FALSE(o.Success);
        EXPECT_EQ(o.ErrorMessage, c.message);
        EXPECT_EQ(o.Selection, c.selection);
        EXPECT_EQ(o.InputText, "");
        EXPECT_EQ(o.HistoryExpression, "");
        EXPECT_EQ(o.LogLine, "");
        EXPECT_FALSE(o.ClipboardText.has_value());
    }
}

// The line goes through the cleaning and the engine as the window sends it, so the position
// is the engine's own; the selection must land on the offending character of the line as
// typed, whatever the cleaning removed or replaced before it.
TEST(HandleResult, ErrorSelectionCountsRemovedCharactersBackIn) {
    // Only the typed line and the expected selection are listed; the position comes from the
    // engine.
    const struct {
        const char* name;
        const char* inputLine;
        TextSelection selection;
    } cases[] = {
        {"spaces around an operator", "2 + a", {4, 1}},
        {"leading spaces", "   3a", {4, 1}},
        {"thousands separators", "1.000.000+a", {10, 1}},
        {"equals signs", "2=3=a", {4, 1}},
        {"all removed kinds mixed", "1 . 2 = a", {8, 1}},
        {"multiplication signs are replaced, not removed",
         "2\xD7"
         "3xa",
         {4, 1}},
        {"second operator behind spaces", "2 *  * 3", {5, 1}},
        {"minus before a minus, behind spaces", "5 - - 3", {2, 1}},
        {"last character before trailing removals", "1 + 2 + = ", {6, 1}},
        {"first bracket behind spaces", "  ( 2 + 3", {2, 1}},
        {"bracket behind a point", "1.000 (2", {6, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TZULEval engine;
        EvalResult result;
        // The engine sees the cleaned line: "1.000.000+a" becomes "1000000+a" with the 'a' at 8,
        // and the two removed points move it to 10 in the typed line.
        engine.Evaluate(CleanInput(c.inputLine), result);
        // Guards that each line really fails, since a selection from a successful result would
        // test nothing.
        ASSERT_NE(result.Code, evOk);
        const HandleResultOutcome o =
            ResultOutcome(c.inputLine, result, 0, rkPlain, 2, TPreferences{}, c.inputLine);
        EXPECT_EQ(o.Selection, c.selection);
    }
}
