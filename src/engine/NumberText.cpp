// The two number texts of the engine: the general number form it prints bracket values in,
// and the number reading it reads them back with. Both use ',' whatever the C locale says.

#include "engine/ZULEval.h"
#include "platform/PlatformSystem.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

// Switches the calling thread's rounding mode for the lifetime of the guard.
class RoundingModeGuard {
public:
    explicit RoundingModeGuard(int mode) : saved_(std::fegetround()) { std::fesetround(mode); }
    ~RoundingModeGuard() { std::fesetround(saved_); }
    RoundingModeGuard(const RoundingModeGuard&) = delete;
    RoundingModeGuard& operator=(const RoundingModeGuard&) = delete;

private:
    int saved_;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits of a decimal number as an integer and a power of ten. While the integer has at
// most 19 digits and the power of ten is exact in the extended format (up to 10^27), the
// number is that integer multiplied or divided by the power: one correctly rounded operation
// of two exact values, which is what the C library's full reading gives too, only without
// its multi-precision arithmetic. Bracket values come back in this form all the time.
struct ShortDecimal {
    std::uint64_t integer = 0;
    int count = 0; // significant digits gathered; more than 19 leaves the short way
    int exponent = 0;
    bool negative = false;

    void Add(char digit, bool fraction) {
        if (fraction) {
            --exponent;
        }
        if (count == 0 && digit == '0') {
            return; // leading zeros carry nothing
        }
        if (++count <= 19) {
            integer = integer * 10 + static_cast<std::uint64_t>(digit - '0');
        }
    }

    bool Exact(Extended& value) const {
        static constexpr int kExactPowers = 27;
        if (count > 19 || exponent < -kExactPowers || exponent > kExactPowers) {
            return false;
        }
        static const std::array<Extended, kExactPowers + 1> powers = [] {
            std::array<Extended, kExactPowers + 1> table{};
            Extended power = 1;
            for (Extended& entry : table) {
                entry = power;
                power *= 10;
            }
            return table;
        }();
        const auto m = static_cast<Extended>(integer);
        const Extended v = exponent < 0 ? m / powers[static_cast<std::size_t>(-exponent)]
                                        : m * powers[static_cast<std::size_t>(exponent)];
        value = negative ? -v : v;
        return true;
    }
};

} // namespace

// The C library prints one more digit truncated toward zero, exactly; that digit alone then
// decides, because a remainder of exactly one half and anything above it both round away
// from zero.
DecimalDigits RoundSignificant(Extended value, int count) {
    count = std::clamp(count, 1, 30);
    char buffer[64];
    {
        const RoundingModeGuard towardZero(FE_TOWARDZERO);
        std::snprintf(buffer, sizeof buffer, "%.*Le", count, std::fabs(value));
    }
    DecimalDigits out;
    const char* p = buffer;
    for (; *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            out.digits.push_back(*p);
        }
    }
    out.exponent = std::atoi(p + 1) + 1;
    const bool up = out.digits.back() >= '5';
    out.digits.pop_back();
    if (up) {
        int i = static_cast<int>(out.digits.size()) - 1;
        while (i >= 0 && out.digits[i] == '9') {
            out.digits[i--] = '0';
        }
        if (i >= 0) {
            ++out.digits[i];
        } else {
            out.digits.insert(out.digits.begin(), '1');
            out.digits.pop_back();
            ++out.exponent;
        }
    }
    return out;
}

AnsiString GeneralNumberText(Extended value, int digits) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    if (value == 0) {
        return "0";
    }
    digits = std::clamp(digits, 1, 30);
    DecimalDigits d = RoundSignificant(value, digits);
    while (d.digits.size() > 1 && d.digits.back() == '0') {
        d.digits.pop_back();
    }
    const int count = static_cast<int>(d.digits.size());
    AnsiString text = value < 0 ? "-" : "";
    if (d.exponent >= -3 && d.exponent <= digits) {
        if (d.exponent <= 0) {
            text += "0,";
            text.append(static_cast<std::size_t>(-d.exponent), '0');
            text += d.digits;
        } else if (d.exponent >= count) {
            text += d.digits;
            text.append(static_cast<std::size_t>(d.exponent - count), '0');
        } else {
            text.append(d.digits, 0, static_cast<std::size_t>(d.exponent));
            text += ',';
            text.append(d.digits, static_cast<std::size_t>(d.exponent));
        }
    } else {
        text += d.digits[0];
        if (count > 1) {
            text += ',';
            text.append(d.digits, 1);
        }
        text += 'E';
        text += std::to_string(d.exponent - 1);
    }
    return text;
}

namespace {

// Checks the syntax of a number text and copies the number into the C library's form ('.' as
// the point), gathering its digits for the short way of ReadNumber on the way.
bool ToCLibraryForm(const AnsiString& text, std::string& c, ShortDecimal& digits) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') {
        ++i;
    }
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        digits.negative = text[i] == '-';
        c += text[i++];
    }
    bool mantissa = false;
    while (i < n && IsDigit(text[i])) {
        digits.Add(text[i], false);
        c += text[i++];
        mantissa = true;
    }
    if (i < n && text[i] == ',') {
        c += '.';
        ++i;
        mantissa = true;
        while (i < n && IsDigit(text[i])) {
            digits.Add(text[i], true);
            c += text[i++];
        }
    }
    if (!mantissa) {
        return false;
    }
    if (c.back() == '.' || c.back() == '-' || c.back() == '+') {
        c += '0'; // "5," and "," are numbers here; the C library wants a digit
    }
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        c += 'e';
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            c += text[i++];
        }
        if (i == n || !IsDigit(text[i])) {
            return false;
        }
        int exponent = 0;
        while (i < n && IsDigit(text[i])) {
            exponent = std::min(exponent * 10 + (text[i] - '0'), 100000);
            c += text[i++];
        }
        digits.exponent += negativeExponent ? -exponent : exponent;
    }
    while (i < n && text[i] == ' ') {
        ++i;
    }
    return i == n;
}

// The C library's reading of a number in its form, correctly rounded to Float in the current
// rounding mode; false beyond Float's range (underflow gives 0 or a denormal and is fine).
template <typename Float> bool ReadWithCLibrary(const std::string& c, Float& value) {
    const int savedErrno = errno;
    Float v = 0;
    if constexpr (std::is_same_v<Float, double>) {
        v = platform::ReadCDouble(c.c_str());
    } else {
        v = platform::ReadCLongDouble(c.c_str());
    }
    errno = savedErrno;
    if (std::isinf(v)) {
        return false;
    }
    value = v;
    return true;
}

} // namespace

bool ReadNumber(const AnsiString& text, Extended& value) {
    std::string c;
    ShortDecimal digits;
    if (!ToCLibraryForm(text, c, digits)) {
        return false;
    }
    const RoundingModeGuard nearest(FE_TONEAREST);
    return digits.Exact(value) || ReadWithCLibrary(c, value);
}

// The short way would round twice here (to the extended format, then to double), which puts
// some decimals on the neighbouring double: always the C library's single rounding.
bool ReadNumber(const AnsiString& text, double& value) {
    std::string c;
    ShortDecimal digits;
    if (!ToCLibraryForm(text, c, digits)) {
        return false;
    }
    const RoundingModeGuard nearest(FE_TONEAREST);
    return ReadWithCLibrary(c, value);
}
