#pragma once
// The expression engine: checks a calculator expression, reduces its brackets from the inside
// out and evaluates each flat group in 80-bit precision. Bad input never throws: it comes back
// as an error code and a character position. Only faults of the arithmetic itself (invalid
// operation, division by zero inside a power, overflow) leave as EFloatError.

#include "base/AnsiString.h"
#include "base/Extended.h"

#include <cstdint>
#include <stdexcept>

struct EvalResult {
    std::uint8_t Code = 0;     // 0 = success, otherwise one of the error codes below
    std::int32_t Position = 0; // index of the offending character in the evaluated text
    Extended Value = 0;        // meaningful only when Code is 0
};

// Error codes of EvalResult::Code.
enum EvalCode : std::uint8_t {
    evOk = 0,
    evEmpty = 1,          // the text is empty
    evTooLong = 2,        // 256 characters or more
    evDivisionByZero = 3, // division by zero
    evBadCharacter = 4,   // a character that is not allowed
    evOperatorMisplaced = 5,
    evMinusMisplaced = 6,
    evBrackets = 7,
    evBadNumber = 8,
    evTangentRange = 9,    // tangent argument not strictly between -90 and 90
    evPowerArguments = 10, // '^' last, or a power with base <= 0 or exponent 0
    evRootArgument = 11,   // square root of a value that is not greater than 0
    evCaretFirst = 12,     // '^' as the first character
};

// One item of the token list of a flat group: a number or an operator.
struct EvalToken {
    std::uint8_t IsNumber = 0;
    Extended Value = 0;
    char Op = 0;
};

// A floating-point fault of the arithmetic. what() is the German message in Windows-1252
// bytes, without a full stop.
class EFloatError : public std::runtime_error {
public:
    enum class Kind { InvalidOperation, DivisionByZero, Overflow };
    explicit EFloatError(Kind kind);
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

class TZULEval {
public:
    // The text most recently handed to Evaluate.
    AnsiString LastExpression;

    void Evaluate(const AnsiString& text, EvalResult& result);

    // How often ch occurs in buffer[0..lastIndex], both ends included.
    static int CountChar(char ch, const char* buffer, int lastIndex);

    // Each evaluates the text first and, only when that succeeded, applies its function to
    // the value. Angles are in degrees.
    void SquareRoot(const AnsiString& text, EvalResult& result);
    void Tangent(const AnsiString& text, EvalResult& result);
    void Sine(const AnsiString& text, EvalResult& result);
    void Cosine(const AnsiString& text, EvalResult& result);
    void ArcTangent(const AnsiString& text, EvalResult& result);
    void Reciprocal(const AnsiString& text, EvalResult& result);
    void Square(const AnsiString& text, EvalResult& result);
    void RaiseToPower(const AnsiString& text, Extended exponent, EvalResult& result);

private:
    void EvaluateFlat(const AnsiString& group, EvalResult& result);
};

// A finite result of finite operands, or the fault that produced something else: a NaN is an
// invalid operation, an infinity an overflow (EFloatError).
Extended CheckedResult(Extended result);

// The power function of the flat evaluation: 1 for a zero exponent, 0 for a zero base with a
// positive exponent, repeated squaring for integer exponents up to 2147483647, otherwise
// exp(e * ln b). Throws EFloatError on a fault.
Extended Power(Extended base, Extended exponent);

// A finite |value| rounded to `count` (1..30) significant digits, exact ties away from zero:
// |value| = 0.d1d2d3... * 10^exponent. Zero gives all zeros and exponent 1. The digits come
// from an expansion of |value| that keeps about `workingDigits` of its leading digits and is
// made again in full where the dropped ones could change the digits asked for; a test makes
// it small to reach the full expansion.
struct DecimalDigits {
    AnsiString digits;
    int exponent = 0;
};
DecimalDigits RoundSignificant(Extended value, int count, int workingDigits = 54);

// The general number form: `digits` significant digits (half away from zero), ',' as the
// decimal separator, trailing fraction zeros removed; fixed notation for 1E-4 <= |v| < 10^digits,
// otherwise scientific ("1,5E-7", "1E20"). "0" for zero.
AnsiString GeneralNumberText(Extended value, int digits = 15);

// Reads a number: optional spaces around it, an optional sign, digits, an optional ',' with
// digits (at least one digit or the comma itself), an optional exponent 'E'/'e' with an
// optional sign and digits. Correctly rounded. False when the text is not such a number or
// lies beyond the extended range.
bool ReadNumber(const AnsiString& text, Extended& value);

// The same reading straight into a double, correctly rounded to it; false beyond the double
// range.
bool ReadNumber(const AnsiString& text, double& value);
