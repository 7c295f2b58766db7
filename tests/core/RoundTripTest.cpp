// The rounded text in the input line is what the next calculation starts from. For values
// built from known decimal digits, the formatted text must mean exactly the value rounded to
// the chosen decimals, and evaluating it again must give what evaluating that rounded value
// gives.

#include "core/CalcText.h"
#include "core/NumberFormat.h"
#include "engine/ZULEval.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using Int = __int128;

Int PowerOfTen(int exponent) {
    Int p = 1;
    for (int i = 0; i < exponent; ++i) {
        p *= 10;
    }
    return p;
}

// n / divisor, rounded to an integer: ties to even or away from zero.
Int DivideRounded(Int n, Int divisor, bool tiesToEven) {
    const bool negative = n < 0;
    const Int magnitude = negative ? -n : n;
    Int quotient = magnitude / divisor;
    const Int twiceRemainder = 2 * (magnitude % divisor);
    if (twiceRemainder > divisor ||
        (twiceRemainder == divisor && (!tiesToEven || quotient % 2 == 1))) {
        ++quotient;
    }
    return negative ? -quotient : quotient;
}

// n × 10^-scale in plain digits with ',' and without trailing fraction zeros.
AnsiString ScaledText(Int n, int scale) {
    const bool negative = n < 0;
    Int magnitude = negative ? -n : n;
    AnsiString digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    } while (magnitude > 0);
    if (static_cast<int>(digits.size()) <= scale) {
        digits.insert(0, scale + 1 - digits.size(), '0');
    }
    AnsiString integer = digits.substr(0, digits.size() - scale);
    AnsiString fraction = digits.substr(digits.size() - scale);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    const bool zero = integer == "0" && fraction.empty();
    return (negative && !zero ? "-" : "") + integer + (fraction.empty() ? "" : "," + fraction);
}

// The input line's text without its formatting: no separators, no filling zeros.
AnsiString Unformatted(const AnsiString& formatted) {
    AnsiString text = CleanInput(formatted);
    if (text.find(',') != AnsiString::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == ',') {
            text.pop_back();
        }
    }
    return text;
}

// mantissa × 10^exponent with up to 18 significant digits.
struct GeneratedValue {
    Int mantissa;
    int exponent;
};

GeneratedValue Generate(std::mt19937_64& random) {
    const int digits = std::uniform_int_distribution<int>(1, 18)(random);
    Int mantissa = std::uniform_int_distribution<int>(1, 9)(random);
    for (int i = 1; i < digits; ++i) {
        mantissa = mantissa * 10 + std::uniform_int_distribution<int>(0, 9)(random);
    }
    if (random() % 2 == 0) {
        mantissa = -mantissa;
    }
    // Magnitudes from 1E-20 to 1E20.
    const int magnitude = std::uniform_int_distribution<int>(-20, 20)(random);
    return {mantissa, magnitude - (digits - 1)};
}

Extended Evaluated(const AnsiString& text) {
    TZULEval engine;
    EvalResult result;
    engine.Evaluate(text, result);
    EXPECT_EQ(result.Code, 0) << text;
    return result.Value;
}

Extended Read(const AnsiString& text) {
    Extended value = 0;
    EXPECT_TRUE(ReadNumber(text, value)) << text;
    return value;
}

Int Magnitude(Int n) {
    return n < 0 ? -n : n;
}

int DigitCount(Int n) {
    int count = 1;
    for (n = Magnitude(n); n >= 10; n /= 10) {
        ++count;
    }
    return count;
}

// The value text rounds to 14 decimals, then the formatting to N: both steps work on the
// decimal digits, half away from zero, except N = 0, which rounds ties to even. The result
// counts units of 10^-N.
Int RoundedTo(const GeneratedValue& v, int n) {
    const Int value14 = v.exponent >= -14
                            ? v.mantissa * PowerOfTen(v.exponent + 14)
                            : DivideRounded(v.mantissa, PowerOfTen(-14 - v.exponent), false);
    return DivideRounded(value14, PowerOfTen(14 - n), n == 0);
}

// A value of 1E18 and more, rounded to the 15 significant digits it is shown with.
Int HugeShown(const GeneratedValue& v) {
    const Int value = v.mantissa * PowerOfTen(v.exponent);
    const Int unit = PowerOfTen(std::max(DigitCount(value) - 15, 0));
    return DivideRounded(value, unit, false) * unit;
}

} // namespace

TEST(RoundTrip, FormattedResultsEvaluateToTheRoundedValue) {
    std::mt19937_64 random(20240601);
    for (int i = 0; i < 2000; ++i) {
        const GeneratedValue v = Generate(random);
        const AnsiString source = v.exponent >= 0
                                      ? ScaledText(v.mantissa * PowerOfTen(v.exponent), 0)
                                      : ScaledText(v.mantissa, -v.exponent);
        const AnsiString valueText = ValueText(Read(source));
        const bool huge =
            v.exponent > 0 && Magnitude(v.mantissa) * PowerOfTen(v.exponent) >= PowerOfTen(18);
        for (int n = 0; n <= MaxDecimals; ++n) {
            for (bool padZeros : {false, true}) {
                const AnsiString formatted = FormatNumberText(valueText, n, padZeros);
                SCOPED_TRACE(::testing::Message()
                             << source << " N=" << n << " pad=" << padZeros << " -> " << formatted);
                if (huge) {
                    // The exponent form is no input for the engine; its number is checked.
                    ASSERT_EQ(Read(CleanInput(formatted)), Read(ScaledText(HugeShown(v), 0)));
                    continue;
                }
                const AnsiString expected = ScaledText(RoundedTo(v, n), n);
                ASSERT_EQ(Unformatted(formatted), expected);
                ASSERT_EQ(Evaluated(CleanInput(formatted)), Evaluated(expected));
            }
        }
    }
}
