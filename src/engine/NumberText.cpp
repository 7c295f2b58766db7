// The two number texts of the engine: the general number form it prints bracket values in,
// and the number reading it reads them back with. Both use ',' whatever the C locale says.

#include "engine/ZULEval.h"
#include "platform/PlatformSystem.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cfenv>
#include <cmath>
#include <cstdint>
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

// The leading decimal digits of a positive finite extended value, truncated, from integer
// arithmetic alone, so that no C library's printf decides them (one rounded ...344,49999 up
// to ...345 whatever rounding mode it was given). Every binary fraction ends in decimal:
// m × 2^-k is the integer m × 5^k shifted k places to the right, and m × 2^k is an integer.
// Those integers run to thousands of digits at the ends of the range, so only the highest
// limbs are kept; the dropped ones bound the error, and where the bounds leave the asked
// digits open, the expansion is made again in full.
class DecimalExpansion {
public:
    DecimalExpansion(std::uint64_t significand, int binaryExponent, int width) : width_(width) {
        for (; significand != 0; significand /= kBase) {
            limbs_[static_cast<std::size_t>(size_++)] =
                static_cast<std::uint32_t>(significand % kBase);
        }
        if (binaryExponent >= 0) {
            MultiplyByPowerOf(2, 32, binaryExponent);
        } else {
            MultiplyByPowerOf(5, 13, -binaryExponent);
            shift_ = binaryExponent;
        }
    }

    // The value, or what is kept of it, is 0.d1d2d3... × 10^Exponent().
    int Exponent() const {
        return DigitsIn(limbs_[static_cast<std::size_t>(size_ - 1)]) +
               kLimbDigits * (size_ - 1 + dropped_) + shift_;
    }

    // d1 to d<count>; zeros beyond the last digit kept.
    AnsiString LeadingDigits(int count) const {
        AnsiString digits;
        digits.reserve(static_cast<std::size_t>(count) + kLimbDigits);
        char limb[kLimbDigits];
        for (int i = size_ - 1; i >= 0 && static_cast<int>(digits.size()) < count; --i) {
            std::uint32_t rest = limbs_[static_cast<std::size_t>(i)];
            for (int d = kLimbDigits - 1; d >= 0; --d) {
                limb[d] = static_cast<char>('0' + rest % 10);
                rest /= 10;
            }
            const int skipped = i == size_ - 1 ? kLimbDigits - DigitsIn(limbs_[size_ - 1]) : 0;
            digits.append(limb + skipped, limb + kLimbDigits);
        }
        digits.resize(static_cast<std::size_t>(count), '0');
        return digits;
    }

    bool Exact() const { return truncations_ == 0; }

    // Turns the kept value (never above the true one) into a bound the true value stays
    // below. Each truncation kept at least `width` limbs, so it lost less than a fraction
    // 10^(-9 (width - 1)) of the value, and the multiplications after it scale that loss
    // with the value; n of them lose less than 2n × 10^(-9 (width - 1)) of it, which is less
    // than 2n units of the second limb.
    void RaiseToUpperBound() {
        std::uint64_t carry = 2 * static_cast<std::uint64_t>(truncations_);
        for (int i = 1; carry != 0; ++i) {
            if (i == size_) {
                limbs_[static_cast<std::size_t>(size_++)] = 0;
            }
            carry += limbs_[static_cast<std::size_t>(i)];
            limbs_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(carry % kBase);
            carry /= kBase;
        }
    }

    // The longest expansion is that of the largest significand times 2^-16445, the smallest
    // denormal: 20 + 11 495 digits. With this width nothing is ever dropped.
    static constexpr int kAllLimbs = (20 + 11495) / 9 + 1;

private:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    static constexpr int kLimbDigits = 9;

    static int DigitsIn(std::uint32_t limb) {
        int digits = 1;
        for (; limb >= 10; limb /= 10) {
            ++digits;
        }
        return digits;
    }

    // Multiplies by base^power in steps of base^step (a limb times base^step plus the carry
    // fits in 64 bits), dropping the lowest limbs beyond the width after each step.
    void MultiplyByPowerOf(std::uint64_t base, int step, int power) {
        while (power > 0) {
            const int now = std::min(power, step);
            power -= now;
            std::uint64_t factor = 1;
            for (int i = 0; i < now; ++i) {
                factor *= base;
            }
            std::uint64_t carry = 0;
            for (int i = 0; i < size_; ++i) {
                const std::uint64_t product = limbs_[static_cast<std::size_t>(i)] * factor + carry;
                limbs_[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(product % kBase);
                carry = product / kBase;
            }
            for (; carry != 0; carry /= kBase) {
                limbs_[static_cast<std::size_t>(size_++)] =
                    static_cast<std::uint32_t>(carry % kBase);
            }
            if (size_ > width_) {
                const int drop = size_ - width_;
                std::copy(limbs_.begin() + drop, limbs_.begin() + size_, limbs_.begin());
                size_ = width_;
                dropped_ += drop;
                ++truncations_;
            }
        }
    }

    // Lowest first; only the first size_ are set. One to spare for the upper bound's carry.
    std::array<std::uint32_t, kAllLimbs + 1> limbs_;
    int size_ = 0;
    int width_;
    int dropped_ = 0;     // limbs below the kept ones
    int truncations_ = 0; // multiplications that dropped limbs
    int shift_ = 0;       // the power of ten the integer is multiplied by
};

// d1..d<count> of |value| = 0.d1d2... × 10^exponent, truncated, from an expansion kept to
// `width` limbs or, where that leaves them open, an exact one.
DecimalDigits TruncatedDigits(Extended magnitude, int count, int width) {
    int binaryExponent = 0;
    const Extended fraction = std::frexp(magnitude, &binaryExponent);
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    binaryExponent -= 64;
    // Fewer factors of five to multiply in for a fraction.
    const int zeros = std::countr_zero(significand);
    significand >>= zeros;
    binaryExponent += zeros;
    DecimalExpansion bounded(significand, binaryExponent, width);
    DecimalDigits lower{bounded.LeadingDigits(count), bounded.Exponent()};
    if (bounded.Exact()) {
        return lower;
    }
    bounded.RaiseToUpperBound();
    if (bounded.Exponent() == lower.exponent && bounded.LeadingDigits(count) == lower.digits) {
        return lower;
    }
    const DecimalExpansion exact(significand, binaryExponent, DecimalExpansion::kAllLimbs);
    return {exact.LeadingDigits(count), exact.Exponent()};
}

} // namespace

DecimalDigits RoundSignificant(Extended value, int count, int workingDigits) {
    count = std::clamp(count, 1, 30);
    if (value == 0) {
        return {AnsiString(static_cast<std::size_t>(count), '0'), 1};
    }
    // One digit more than asked for, truncated: that digit alone decides, because a remainder
    // of exactly one half and anything above it both round away from zero.
    DecimalDigits out =
        TruncatedDigits(std::fabs(value), count + 1,
                        std::clamp(workingDigits / 9 + 1, 2, DecimalExpansion::kAllLimbs));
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
