// Checking, normalising and bracket reduction of an expression, and the unary operations.

#include "engine/ZULEval.h"

#include <array>
#include <cmath>

namespace {

constexpr int kBufferSize = 511;
constexpr std::size_t kMaxLength = 255;
constexpr Extended kDegToRad = 0.017453292519943295769236907684886127L;
constexpr Extended kRadToDeg = 57.295779513082320876798154814105170L;

// Overflow has no case of its own, and neither has any value outside the enum; both leave the
// switch and get the message after it.
const char* FaultMessage(EFloatError::Kind kind) {
    switch (kind) {
    case EFloatError::Kind::InvalidOperation:
        return "Ung\xFCltige Gleitkommaoperation";
    case EFloatError::Kind::DivisionByZero:
        return "Gleitkommadivision durch Null";
    case EFloatError::Kind::Overflow:
        break;
    }
    return "Gleitkomma\xFC"
           "berlauf";
}

bool IsOneOf(char c, const char* set) {
    for (; *set != '\0'; ++set) {
        if (c == *set) {
            return true;
        }
    }
    return false;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// '(' may follow and ')' may precede: '^', or anything below '0' (controls, space, the
// punctuation 0x21..0x2F with the brackets, operators, ',' and '.').
bool IsBracketNeighbour(char c) {
    return c == '^' || static_cast<unsigned char>(c) < '0';
}

// The normalised working text: "(" + the scanned characters + ")", with the index in the
// caller's text that each character came from.
struct WorkingText {
    // Value-initialised to zeros, because Evaluate's CountChar calls scan the whole array rather
    // than `length` entries; the zero bytes beyond `length` count as no bracket.
    std::array<char, kBufferSize> chars{};
    // The '0' inserted before a ',' shares the index of that ','.
    std::array<int, kBufferSize> source{};
    int length = 0;

    void Append(char c, int from) {
        chars[length] = c;
        source[length] = from;
        ++length;
    }
    // Needs length >= 1. Evaluate appends the opening '(' before Scan, so the first scanned
    // character already has '(' before it.
    char Last() const { return chars[length - 1]; }
};

// Overwrites any earlier code, so of several failed checks the last one run is reported.
void SetError(EvalResult& result, std::uint8_t code, int position) {
    result.Code = code;
    result.Position = position;
}

// Copies text into the working buffer, normalising '.' to ',' and ",5" to "0,5"; stops at the
// first character that is not allowed where it stands.
void Scan(const AnsiString& text, WorkingText& w, EvalResult& result) {
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        const char c = text[i];
        // Spaces are dropped from the working text. The bracket checks below look at the raw
        // neighbours, so a space next to a bracket is allowed.
        if (c == ' ') {
            continue;
        }
        if (IsDigit(c)) {
            w.Append(c, i);
        } else if (c == '.') {
            w.Append(',', i);
        } else if (c == ',') {
            // Only after a bracket or an operator: "(,5" scans as "(0,5", while "3,5" stays as it
            // is.
            if (IsOneOf(w.Last(), "()*+-/")) {
                w.Append('0', i);
            }
            w.Append(',', i);
        } else if (c == '(') {
            // '(' must open the text or follow an operator, bracket, space or '^': "2(3)" stops
            // with evBrackets at index 1.
            if (i != 0 && !IsBracketNeighbour(text[i - 1])) {
                return SetError(result, evBrackets, i);
            }
            w.Append(c, i);
        } else if (c == ')') {
            if (i != n - 1 && !IsBracketNeighbour(text[i + 1])) {
                return SetError(result, evBrackets, i);
            }
            w.Append(c, i);
        } else if (IsOneOf(c, "*+/^")) {
            // Compares with the working text, where spaces are gone. The leading '(' lets a '*' at
            // index 0 through here; EndChecks then reports it.
            if (!(w.Last() == '(' || w.Last() == ')' || IsDigit(w.Last()))) {
                return SetError(result, evOperatorMisplaced, i);
            }
            w.Append(c, i);
        } else if (c == '-') {
            if (i == n - 1) {
                return SetError(result, evMinusMisplaced, i);
            }
            const char next = text[i + 1];
            // "5-3" and "5-(2)" pass; "5--3" stops at index 1, because the next character is '-'.
            if (!(IsOneOf(next, "(),./") || IsDigit(next))) {
                return SetError(result, evMinusMisplaced, i);
            }
            w.Append(c, i);
        } else {
            // Letters land here, so typed text never brings in the 'E' of scientific notation;
            // only numbers printed during the reduction put it into a group.
            return SetError(result, evBadCharacter, i);
        }
    }
}

// Checks on the first and last character; each that applies replaces what the scan found.
void EndChecks(const AnsiString& text, EvalResult& result) {
    const int last = static_cast<int>(text.size()) - 1;
    // Runs even after Scan stopped, so a bad last or first character replaces the scan's error and
    // position.
    if (IsOneOf(text[last], "*+,-/")) {
        SetError(result, evOperatorMisplaced, last);
    } else if (text[last] == '^') {
        SetError(result, evPowerArguments, last);
    }
    // Checked after the last character, so for "*5+" position 0 wins over 2. A leading '-' or ','
    // is allowed.
    if (IsOneOf(text[0], "*+/")) {
        SetError(result, evOperatorMisplaced, 0);
    } else if (text[0] == '^') {
        SetError(result, evCaretFirst, 0);
    }
}

// Index in the caller's text of the first ')' that closes more brackets than were opened
// before it, or -1. The reduction could not find a group for such a bracket.
int UnopenedCloseBracket(const WorkingText& w) {
    // For "1))+((2" the wrapped text holds three brackets of each kind, but depth reaches -1 at
    // the second ')', so 2 is returned.
    int depth = 0;
    for (int i = 0; i < w.length; ++i) {
        if (w.chars[i] == '(') {
            ++depth;
        } else if (w.chars[i] == ')' && --depth < 0) {
            return w.source[i];
        }
    }
    return -1;
}

void ReplaceAll(AnsiString& text, const AnsiString& what, const AnsiString& with) {
    // Searching resumes after the inserted text, so a replacement that contains `what` is not
    // matched again.
    for (std::size_t at = text.find(what); at != AnsiString::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

} // namespace

EFloatError::EFloatError(Kind kind) : std::runtime_error(FaultMessage(kind)), kind_(kind) {}

// A negative lastIndex counts nothing.
int TZULEval::CountChar(char ch, const char* buffer, int lastIndex) {
    int count = 0;
    for (int i = 0; i <= lastIndex; ++i) {
        count += buffer[i] == ch ? 1 : 0;
    }
    return count;
}

void TZULEval::Evaluate(const AnsiString& text, EvalResult& result) {
    // Recorded before any check, so rejected texts are kept too.
    LastExpression = text;
    // Clears a previous call's outcome; the checks below rely on Code starting at evOk.
    result = EvalResult{};
    if (text.empty()) {
        return SetError(result, evEmpty, 0);
    }
    // 255 characters pass and 256 do not; spaces count.
    if (text.size() > kMaxLength) {
        return SetError(result, evTooLong, 0);
    }

    WorkingText w;
    // Wraps the whole text in one group, so the reduction ends with it, and gives Scan a previous
    // character; -1 because it stands for no character of the caller.
    w.Append('(', -1);
    Scan(text, w, result);
    EndChecks(text, result);
    if (result.Code != evOk) {
        return;
    }

    w.Append(')', static_cast<int>(text.size()) - 1);
    if (CountChar('(', w.chars.data(), kBufferSize - 1) !=
        CountChar(')', w.chars.data(), kBufferSize - 1)) {
        const std::size_t open = text.find('(');
        // Reports the first '(' of the caller's text, or -1 when there is none, as for "2)".
        return SetError(result, evBrackets, open == AnsiString::npos ? -1 : static_cast<int>(open));
    }
    if (const int unopened = UnopenedCloseBracket(w); unopened >= 0) {
        return SetError(result, evBrackets, unopened);
    }

    // Reduce from the inside out: each innermost group becomes its printed value.
    AnsiString work(w.chars.data(), static_cast<std::size_t>(w.length));
    // The first ')' closes an innermost group, whose '(' is the nearest one before it. The loop
    // ends when no ')' is left.
    for (std::size_t close = work.find(')'); close != AnsiString::npos; close = work.find(')')) {
        const std::size_t open = work.rfind('(', close);
        const AnsiString inner = work.substr(open, close - open + 1);
        EvalResult flat;
        EvaluateFlat(inner, flat);
        // Only the code is passed on, so Position stays 0. An EFloatError thrown inside
        // EvaluateFlat is not caught here and leaves Evaluate.
        if (flat.Code != evOk) {
            result.Code = flat.Code;
            return;
        }
        // Every identical copy of the group is replaced at once; they share one value. The value
        // goes back as text rounded to 15 significant digits, keeping its sign: "(2-(0-3))"
        // becomes "(2--3)", where EvaluateFlat reads the second '-' as a sign and gets 5.
        ReplaceAll(work, inner, GeneralNumberText(flat.Value));
    }
    // For "1)+(2" the wrapped text reduces to "1+2" with no bracket left, and that text is not one
    // number.
    if (!ReadNumber(work, result.Value)) {
        result.Code = evBadNumber; // side-by-side groups that do not form one number
        result.Value = 0;
    }
}

namespace {

// Evaluates text; returns false when that failed and the result already holds the error.
bool EvaluateOperand(TZULEval& eval, const AnsiString& text, EvalResult& result) {
    // Evaluate resets result first, so whatever result held before does not matter.
    eval.Evaluate(text, result);
    return result.Code == evOk;
}

} // namespace

void TZULEval::SquareRoot(const AnsiString& text, EvalResult& result) {
    if (!EvaluateOperand(*this, text, result)) {
        return;
    }
    // Zero is rejected as well. On this error, Value keeps the evaluated operand.
    if (result.Value <= 0) {
        result.Code = evRootArgument;
        return;
    }
    result.Value = std::sqrt(result.Value);
}

void TZULEval::Tangent(const AnsiString& text, EvalResult& result) {
    if (!EvaluateOperand(*this, text, result)) {
        return;
    }
    // The bounds are in degrees and exclusive: 89,9 passes and 90 is rejected.
    if (result.Value <= -90 || result.Value >= 90) {
        result.Code = evTangentRange;
        return;
    }
    result.Value = std::tan(result.Value * kDegToRad);
}

void TZULEval::Sine(const AnsiString& text, EvalResult& result) {
    if (EvaluateOperand(*this, text, result)) {
        result.Value = std::sin(result.Value * kDegToRad);
    }
}

void TZULEval::Cosine(const AnsiString& text, EvalResult& result) {
    if (EvaluateOperand(*this, text, result)) {
        result.Value = std::cos(result.Value * kDegToRad);
    }
}

void TZULEval::ArcTangent(const AnsiString& text, EvalResult& result) {
    if (EvaluateOperand(*this, text, result)) {
        // atan gives radians in (-pi/2, pi/2), so the result lies strictly between -90 and 90
        // degrees.
        result.Value = std::atan(result.Value) * kRadToDeg;
    }
}

void TZULEval::Reciprocal(const AnsiString& text, EvalResult& result) {
    if (!EvaluateOperand(*this, text, result)) {
        return;
    }
    // Checked here because Power(0, -1) would throw EFloatError; this way zero comes back as a
    // code.
    if (result.Value == 0) {
        result.Code = evDivisionByZero;
        return;
    }
    // Power takes its integer path: one multiplication by the base, then 1 divided by the result.
    result.Value = Power(result.Value, -1);
}

void TZULEval::Square(const AnsiString& text, EvalResult& result) {
    if (EvaluateOperand(*this, text, result)) {
        // A square that overflows throws EFloatError out of this call.
        result.Value = Power(result.Value, 2);
    }
}

void TZULEval::RaiseToPower(const AnsiString& text, Extended exponent, EvalResult& result) {
    if (!EvaluateOperand(*this, text, result)) {
        return;
    }
    // Stricter than Power: (-2)^2 is rejected, and so is any exponent of 0. Value is cleared here
    // rather than keeping the operand.
    if (result.Value <= 0 || exponent == 0) {
        result.Code = evPowerArguments;
        result.Value = 0;
        return;
    }
    result.Value = Power(result.Value, exponent);
}
