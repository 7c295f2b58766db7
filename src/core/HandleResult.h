#pragma once
// What the main window does with an engine result, decided without widgets: the window
// hands in the result and its preferences and applies the outcome to the input line, the
// history, the log, the clipboard and the error panel.

#include "base/AnsiString.h"
#include "base/Extended.h"
#include "base/Preferences.h"
#include "core/CalcText.h"
#include "engine/ZULEval.h"

#include <optional>

// A selection in the input line: Length characters from Start (Length 0 puts the caret at
// Start).
struct TextSelection {
    int Start = 0;
    int Length = 0;

    bool operator==(const TextSelection&) const = default;
};

struct HandleResultOutcome {
    bool Success = false;
    // On success the input line's new text; on error the text stays as it is.
    AnsiString InputText;
    // On success the whole result or the caret behind it; on error the offending character.
    TextSelection Selection;
    // On success: the pair to insert at the top of the history list, expression first.
    AnsiString HistoryExpression;
    AnsiString HistoryResultLine;
    // On success: the line to insert at the top of the calculation log.
    AnsiString LogLine;
    // On success: the text for the clipboard, if the preferences ask for one.
    std::optional<AnsiString> ClipboardText;
    // On error: the text of the error panel (may be empty).
    AnsiString ErrorMessage;
};

// What the main window's HandleResult makes of a result, decided here and applied there.
// expression is the text the history shows for the calculation; exponent is the exponent of
// an x^y calculation (0 otherwise); inputLineText is the input line's current text, in which
// an error's position is selected. The position counts characters of
// CleanInput(inputLineText), the text the engine saw.
HandleResultOutcome ResultOutcome(const AnsiString& expression, const EvalResult& result,
                                  Extended exponent, ResultKind kind, int decimals,
                                  const TPreferences& preferences, const AnsiString& inputLineText);
