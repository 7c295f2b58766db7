#include "core/NumberFormat.h"

#include "engine/ZULEval.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Results are judged on this many significant digits, the most an 80-bit value carries
// through a decimal round trip.
constexpr int SignificantDigits = 18;
// From this power of ten on, a value has more integer digits than the fixed form can carry.
constexpr int HugeExponent = 18;
// Significant digits of a huge value as it is shown.
constexpr int HugeShownDigits = 15;

// |v| = d1,d2d3...d18 × 10^exponent, exact ties of the 19th digit away from zero.
struct LeadingDigitsOf {
    AnsiString digits;
    int exponent = 0;
};

LeadingDigitsOf LeadingDigits(Extended v) {
    DecimalDigits rounded = RoundSignificant(v, SignificantDigits);
    return {std::move(rounded.digits), rounded.exponent - 1};
}

void IncrementDigits(AnsiString& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// The value of d with `decimals` decimals: the digits beyond the last place are rounded half
// away from zero. No minus sign when every shown digit is zero.
AnsiString FixedText(const LeadingDigitsOf& d, bool negative, int decimals) {
    const int kept = d.exponent + decimals + 1;
    AnsiString m;
    if (kept <= 0) {
        m.assign(1, (kept == 0 && d.digits[0] >= '5') ? '1' : '0');
    } else if (kept >= SignificantDigits) {
        m = d.digits;
        m.append(kept - SignificantDigits, '0');
    } else {
        m = d.digits.substr(0, kept);
        if (d.digits[kept] >= '5') {
            IncrementDigits(m);
        }
    }
    m.erase(0, std::min(m.find_first_not_of('0'), m.size() - 1));
    const bool zero = m == "0";
    if (static_cast<int>(m.size()) <= decimals) {
        m.insert(0, decimals + 1 - m.size(), '0');
    }
    if (decimals > 0) {
        m.insert(m.size() - decimals, 1, ',');
    }
    return (negative && !zero) ? "-" + m : m;
}

// An integral value in plain digits, never "-0".
AnsiString IntegerText(Extended v) {
    if (v == 0) {
        return "0";
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0Lf", v);
    return buf;
}

AnsiString WithThousandsSeparators(const AnsiString& integer) {
    const std::size_t firstDigit = integer[0] == '-' ? 1 : 0;
    AnsiString result = integer;
    for (std::size_t i = integer.size(); i > firstDigit + 3; i -= 3) {
        result.insert(i - 3, 1, '.');
    }
    return result;
}

// Rounding, filling and grouping of a readable number text in fixed notation; x is its value.
AnsiString FormatPlainNumber(const AnsiString& text, Extended x, const LeadingDigitsOf& d, int N,
                             bool padZeros) {
    AnsiString integer;
    AnsiString fraction;
    bool comma = false;
    // The integer part as plain digits, for the grouping.
    AnsiString canonical;
    const std::size_t textComma = text.find(',');
    if (textComma == AnsiString::npos) {
        integer = text;
        canonical = IntegerText(x);
    } else if (N == 0) {
        integer = canonical = IntegerText(std::nearbyint(x));
    } else {
        const AnsiString fixed = FixedText(d, std::signbit(x), N);
        const std::size_t fixedComma = fixed.find(',');
        integer = canonical = fixed.substr(0, fixedComma);
        fraction = fixed.substr(fixedComma + 1);
        fraction.erase(fraction.find_last_not_of('0') + 1);
        comma = !fraction.empty();
    }
    if (padZeros && N > 0) {
        comma = true;
        fraction.append(N - std::min<std::size_t>(fraction.size(), N), '0');
    }
    if (integer.size() > 3) {
        integer = WithThousandsSeparators(canonical);
    }
    return comma ? integer + "," + fraction : integer;
}

} // namespace

AnsiString ValueText(Extended v) {
    if (std::isnan(v)) {
        return "NAN";
    }
    if (std::isinf(v)) {
        return v < 0 ? "-INF" : "INF";
    }
    const LeadingDigitsOf d = LeadingDigits(v);
    if (d.exponent >= HugeExponent) {
        return GeneralNumberText(v, SignificantDigits);
    }
    return FixedText(d, std::signbit(v), MaxDecimals);
}

AnsiString FormatNumberText(const AnsiString& text, int N, bool padZeros) {
    N = std::clamp(N, 0, MaxDecimals);
    if (text.empty()) {
        return N == 0 ? AnsiString("0") : "0," + AnsiString(N, '0');
    }
    Extended x = 0;
    if (!ReadNumber(text, x)) {
        return text;
    }
    const LeadingDigitsOf d = LeadingDigits(x);
    if (d.exponent >= HugeExponent) {
        return GeneralNumberText(x, HugeShownDigits);
    }
    if (text.find_first_of("Ee") != AnsiString::npos) {
        return FormatNumberText(FixedText(d, std::signbit(x), MaxDecimals), N, padZeros);
    }
    return FormatPlainNumber(text, x, d, N, padZeros);
}
