#include "core/HandleResult.h"

#include "core/NumberFormat.h"

#include <algorithm>

namespace {

// The engine counts positions in the cleaned text; the characters the cleaning removed are
// counted back in, so the selection lands on the character the user typed. Position -1
// stands for a ')' without any '(' before it: its first ')' is shown.
TextSelection ErrorSelection(int position, const AnsiString& inputLineText) {
    const int length = static_cast<int>(inputLineText.size());
    int start = 0;
    if (position < 0) {
        const std::size_t bracket = inputLineText.find(')');
        start = bracket == AnsiString::npos ? 0 : static_cast<int>(bracket);
    } else {
        start = InputIndexOfCleaned(inputLineText, position);
    }
    return {start, std::min(1, length - start)};
}

} // namespace

HandleResultOutcome ResultOutcome(const AnsiString& expression, const EvalResult& result,
                                  Extended exponent, ResultKind kind, int decimals,
                                  const TPreferences& preferences,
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
    outcome.Selection =
        preferences.NoSelectAfterCalc ? TextSelection{length, 0} : TextSelection{0, length};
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
