#pragma once
// The texts a calculation produces besides its number: the cleaned input the engine sees,
// the history prefix and precision note of a result line, the error messages, and the
// clipboard formula.

#include "base/AnsiString.h"
#include "base/Extended.h"

// Which operation produced a result; decides its history prefix and clipboard formula.
enum ResultKind : int {
    rkPlain = -1,
    rkSqrt = 0,
    rkTan = 1,
    rkSin = 2,
    rkCos = 3,
    rkArcTan = 4,
    rkReciprocal = 5,
    rkSquare = 6,
    rkPower = 7,
};

// The input line as the engine reads it: '×', 'x' and 'X' become '*'; spaces, '=' and the
// '.' of thousands separators are removed.
AnsiString CleanInput(const AnsiString& text);

// Where the character at cleanedIndex of CleanInput(text) stands in text itself; text's
// length when the cleaned text has no such character.
int InputIndexOfCleaned(const AnsiString& text, int cleanedIndex);

// " [ohne Nachkommastelle]", " [eine Nachkommastelle]" or " [Genauigkeit: %2d Stellen]".
AnsiString PrecisionNote(int decimals);

// The start of a result line in the history, up to and including "= ". exponentText is used
// by rkPower only.
AnsiString HistoryPrefix(ResultKind kind, const AnsiString& exponentText);

// The exponent of an x^y calculation as the history and the clipboard show it: the general
// number form with max(decimals, 2) significant digits.
AnsiString ExponentText(Extended exponent, int decimals);

// The exponent typed into the x^y dialog; a text that is not a number counts as 0, which the
// power operation reports as a faulty exponent.
Extended ExponentFromDialogText(const AnsiString& text);

// The message shown for an engine error code; empty for codes without one.
AnsiString ErrorMessage(int code);

// An arithmetic text as it goes to the clipboard: spaces dropped, '*' shown as " × ", '+',
// '=' and an operator '-' spaced, while a '-' that starts a number stays with it. A ',' at
// the start or right behind a spaced operator or '=' gets a "0" in front ("0,5 + 0,5"); any
// other ',' stays as typed ("1/,5"). The spaces the spacing puts at either end are kept, so that
// the expression, " = " and the result read as the whole formula would.
AnsiString ClipboardPrettyPrint(const AnsiString& text);

// The clipboard text of a result: the formula of its kind around the expression, or only
// the result when withFormula is false.
AnsiString ClipboardText(ResultKind kind, const AnsiString& expression, const AnsiString& result,
                         const AnsiString& exponentText, bool withFormula);
