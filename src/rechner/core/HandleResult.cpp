/*
 * Turns an evaluation result into what the calculator window shows and records. On failure it
 * gives an error message and the character to select; on success it gives the formatted number
 * with its selection, the history and log lines, and clipboard text when the preferences ask for
 * it. ErrorSelection maps the engine's error position onto the input line.
 */
#include "rechner/core/HandleResult.h"

#include "rechner/core/NumberFormat.h"

#include <algorithm>

namespace {

// The engine counts positions in the cleaned text, but they are shown in the input line as
// it stands. Position -1 stands for a ')' without any '(' before it: its first ')' is shown.
TextSelection ErrorSelection(int position, const AnsiString& inputLineText) {
    const int length = static_cast<int>(inputLineText.size());
    if (position < 0) {
        const std::size_t bracket = inputLineText.find(')');
        position = bracket == AnsiString::npos ? 0 : static_cast<int>(bracket);
    }
    // The position is clamped to the text. With text "1+" (length 2) and position 5, start is 2
    // and the length is min(1, 0) = 0, so nothing is selected; at position 0 one character is
    // selected.
    const int start = std::min(position, length);
    return {start, std::min(1, length - start)};
}

} // namespace

HandleResultOutcome HandleResult(const AnsiString& expression, const EvalResult& result,
                                 Extended exponent, ResultKind kind, int decimals,
                                 const CalcPreferences& preferences,
                                 const AnsiString& inputLineText) {
    HandleResultOutcome outcome;
    if (result.Code != evOk) {
        outcome.ErrorMessage = ErrorMessage(result.Code);
        outcome.Selection = ErrorSelection(result.Position, inputLineText);
        return outcome;
    }
    outcome.Success = true;
    const AnsiString text =
        FormatNumberText(ValueText(result.Value), decimals, preferences.PadDecimalsWithZeros);
    const int length = static_cast<int>(text.size());
    outcome.InputText = text;
    // For the result "12,50" this gives {5, 0}, the caret after the text, or {0, 5}, the whole
    // text selected.
    outcome.Selection =
        preferences.NoSelectAfterCalc ? TextSelection{length, 0} : TextSelection{0, length};
    // Only a power result carries an exponent text. Other kinds pass an empty one to HistoryPrefix
    // and ClipboardText.
    const AnsiString exponentText = kind == rkPower ? ExponentText(exponent, decimals) : "";
    outcome.HistoryExpression = expression;
    outcome.HistoryResultLine = HistoryPrefix(kind, exponentText) + text + PrecisionNote(decimals);
    outcome.LogLine = expression + " " + outcome.HistoryResultLine;
    if (preferences.CopyResultToClipboard) {
        outcome.ClipboardText =
            ClipboardText(kind, expression, text, exponentText, preferences.CopyWithFormula);
    }
    return outcome;
}
