/*
 * Produces the texts around a calculation: the engine's cleaned input and the way back to typed
 * positions, the history prefix and precision note, error messages by code, and the clipboard
 * formula. TextsOf is the single table of per-kind wording that HistoryPrefix and ClipboardText
 * both read. CleanInput and InputIndexOfCleaned stay in step because both drop exactly what
 * DroppedByCleaning names.
 */
#include "core/CalcText.h"

#include "engine/ZULEval.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

namespace {

// CleanInput maps this byte to '*', and ClipboardPrettyPrint writes it back around each '*'.
constexpr char Times = '\xD7';

// The fixed words around a result of each kind.
struct KindTexts {
    const char* historyPrefix;
    const char* formulaOpen;  // in front of the expression
    const char* formulaClose; // behind the expression (for rkPower the exponent follows)
};

// rkPlain and any value outside the listed kinds get the plain "= " with no formula brackets.
KindTexts TextsOf(ResultKind kind) {
    switch (kind) {
    case rkSqrt:
        return {"<Wurzel> = ", "Wurzel aus (", ")"};
    case rkTan:
        return {"< tan  > = ", "tan (", ")"};
    case rkSin:
        return {"< sin  > = ", "sin (", ")"};
    case rkCos:
        return {"< cos  > = ", "cos (", ")"};
    case rkArcTan:
        return {"< tan-\xB9> = ", "tan-\xB9 (", ")"};
    case rkReciprocal:
        return {"< 1/x  > = ", "1 / (", ")"};
    case rkSquare:
        return {"<  x\xB2  > = ", "(", ")\xB2"};
    case rkPower:
        return {"< X^y  mit y: ", "(", ")^"};
    case rkPlain:
        break;
    }
    return {"= ", "", ""};
}

// Whether a '+' or '-' after this character (spaces skipped; 0 at the start) is the sign of
// what follows rather than an operator.
bool StartsOperand(char previous) {
    // In "3*-2" the '-' follows '*' and signs the 2; in "3-2" it follows '3' and is an operator.
    return previous == 0 || std::strchr("(*/+-^=xX", previous) != nullptr || previous == Times;
}

// Spaces, '=' and the points of thousands separators carry nothing for the engine.
bool DroppedByCleaning(char c) {
    return c == ' ' || c == '=' || c == '.';
}

} // namespace

AnsiString CleanInput(const AnsiString& text) {
    AnsiString result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == Times || c == 'x' || c == 'X') {
            result.push_back('*');
        } else if (!DroppedByCleaning(c)) {
            result.push_back(c);
        }
    }
    return result;
}

// Counts only the characters CleanInput keeps; a multiplication letter counts because it is
// replaced, not dropped. For text "1 + 2" and cleanedIndex 2, the two spaces are skipped and 4,
// the '2', is returned.
int InputIndexOfCleaned(const AnsiString& text, int cleanedIndex) {
    int kept = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (DroppedByCleaning(text[i])) {
            continue;
        }
        if (kept == cleanedIndex) {
            return static_cast<int>(i);
        }
        ++kept;
    }
    return static_cast<int>(text.size());
}

AnsiString PrecisionNote(int decimals) {
    if (decimals == 0) {
        return " [ohne Nachkommastelle]";
    }
    if (decimals == 1) {
        return " [eine Nachkommastelle]";
    }
    char buf[48];
    // %2d pads a one-digit count with a space, so 5 gives "[Genauigkeit:  5 Stellen]".
    std::snprintf(buf, sizeof buf, " [Genauigkeit: %2d Stellen]", decimals);
    return buf;
}

AnsiString HistoryPrefix(ResultKind kind, const AnsiString& exponentText) {
    const AnsiString prefix = TextsOf(kind).historyPrefix;
    // The rkPower entry stops after "mit y: ", so the exponent and the closing " > = " are added
    // here.
    return kind == rkPower ? prefix + exponentText + " > = " : prefix;
}

AnsiString ExponentText(Extended exponent, int decimals) {
    // Uses at least two significant digits, even when the result itself has 0 or 1 decimals.
    return GeneralNumberText(exponent, std::max(decimals, 2));
}

Extended ExponentFromDialogText(const AnsiString& text) {
    Extended value = 0;
    return ReadNumber(text, value) ? value : 0;
}

AnsiString ErrorMessage(int code) {
    static constexpr std::array<const char*, 13> messages = {
        "",
        "Keine Eingabe vorh.!",
        "",
        "Division durch 0!",
        "Buchstaben nicht erlaubt",
        "falsches Rechenzeichen",
        "Minuszeichen falsch !",
        "Klammern falsch !",
        "fehlerhafte Zahl(en)",
        "Zahl <=-90 oder >=90",
        "Exponent ist fehlerhaft oder 0",
        "Wurzel aus 0",
        "Der Basiswert ist falsch",
    };
    // Codes outside the table, negative ones included, give an empty text instead of reading past
    // it.
    if (code < 0 || code >= static_cast<int>(messages.size())) {
        return {};
    }
    return messages[code];
}

AnsiString ClipboardPrettyPrint(const AnsiString& text) {
    AnsiString t;
    char previous = 0;
    for (char c : text) {
        if (c == ' ') {
            continue;
        }
        if (c == '*') {
            t += " \xD7 ";
        } else if ((c == '+' || c == '-') && StartsOperand(previous)) {
            t.push_back(c);
        } else if (c == '+' || c == '-' || c == '=') {
            // For "2-1" the '-' follows '2' and is spaced, giving "2 - 1"; t then ends in a space,
            // which the ',' rule below tests.
            t += {' ', c, ' '};
        } else if (c == ',' && (t.empty() || t.back() == ' ')) {
            t += "0,";
        } else {
            t.push_back(c);
        }
        // Spaces never reach this line, so in "3 * -2" previous is '*' and the '-' stays a sign.
        previous = c;
    }
    return t;
}

AnsiString ClipboardText(ResultKind kind, const AnsiString& expression, const AnsiString& result,
                         const AnsiString& exponentText, bool withFormula) {
    const AnsiString shownResult = ClipboardPrettyPrint(result);
    if (!withFormula) {
        return shownResult;
    }
    const KindTexts texts = TextsOf(kind);
    // With kind rkPower, expression "2+3", exponentText "2" and result "25", the text is "(2 +
    // 3)^2 = 25".
    AnsiString formula = texts.formulaOpen + ClipboardPrettyPrint(expression) + texts.formulaClose;
    if (kind == rkPower) {
        formula += exponentText;
    }
    return formula + " = " + shownResult;
}
