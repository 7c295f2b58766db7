/*
 * Converts long double values to and from the 10-byte little-endian x87 layout by splitting them
 * into sign, biased exponent and 64-bit significand with frexp and ldexp, and rebuilding them the
 * same way. Pack is the one place that writes the byte layout, and DecodeExtended reads it back in
 * the same byte order.
 */
#include "Extended.h"

#include <cmath>

namespace {

constexpr int kBias = 16383;
constexpr int kMaxField = 0x7FFF;
constexpr int kSignificandBits = 64;
constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;

ExtendedBytes Pack(bool negative, int exponentField, std::uint64_t significand) {
    ExtendedBytes bytes{};
    for (int i = 0; i < 8; ++i) {
        bytes[i] = static_cast<std::uint8_t>(significand >> (8 * i));
    }
    const unsigned top = (negative ? 0x8000u : 0u) | static_cast<unsigned>(exponentField);
    bytes[8] = static_cast<std::uint8_t>(top & 0xFF);
    bytes[9] = static_cast<std::uint8_t>(top >> 8);
    return bytes;
}

} // namespace

ExtendedBytes EncodeExtended(Extended value) {
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        // Maximum exponent with the integer bit and the top fraction bit set. Only the sign of a
        // NaN is kept, not its payload.
        return Pack(negative, kMaxField, kIntegerBit | (kIntegerBit >> 1));
    }
    if (std::isinf(value)) {
        return Pack(negative, kMaxField, kIntegerBit);
    }
    if (value == 0) {
        // Zero keeps its sign, so -0 has only bit 15 of the top word set.
        return Pack(negative, 0, 0);
    }
    const Extended magnitude = std::fabs(value);
    int exponent = 0;
    // magnitude = fraction * 2^exponent with fraction in [0.5, 1): the 64 significand bits
    // are fraction * 2^64, and the biased field is exponent - 1 + bias.
    const Extended fraction = std::frexp(magnitude, &exponent);
    // Example: 1.0 gives fraction 0.5 and exponent 1, so field is 16383 and the significand is 0.5
    // × 2^64 = 2^63, which is just the integer bit.
    int field = exponent - 1 + kBias;
    std::uint64_t significand = 0;
    if (field > 0) {
        significand = static_cast<std::uint64_t>(std::ldexp(fraction, kSignificandBits));
    } else {
        // Denormal: the value is significand * 2^(1 - bias - 63), exactly representable.
        significand =
            static_cast<std::uint64_t>(std::ldexp(magnitude, kBias - 1 + kSignificandBits - 1));
        field = 0;
    }
    return Pack(negative, field, significand);
}

Extended DecodeExtended(const ExtendedBytes& bytes) {
    std::uint64_t significand = 0;
    for (int i = 7; i >= 0; --i) {
        significand = (significand << 8) | bytes[i];
    }
    const unsigned top = static_cast<unsigned>(bytes[8]) | (static_cast<unsigned>(bytes[9]) << 8);
    const bool negative = (top & 0x8000u) != 0;
    const int field = static_cast<int>(top & 0x7FFFu);
    Extended magnitude = 0;
    if (field == kMaxField) {
        // Only the integer bit alone means infinity. Any other significand with the maximum
        // exponent, including a pseudo-infinity without that bit, decodes as NaN.
        if (significand == kIntegerBit) {
            magnitude = std::numeric_limits<Extended>::infinity();
        } else {
            // Returns before the sign is applied, so every NaN read back is positive.
            return std::numeric_limits<Extended>::quiet_NaN();
        }
    } else if (field == 0) {
        // Denormals and the pseudo-denormals (integer bit set) share one scale.
        magnitude =
            std::ldexp(static_cast<Extended>(significand), 1 - kBias - (kSignificandBits - 1));
    } else if ((significand & kIntegerBit) == 0) {
        return std::numeric_limits<Extended>::quiet_NaN();
    } else {
        magnitude =
            std::ldexp(static_cast<Extended>(significand), field - kBias - (kSignificandBits - 1));
    }
    return negative ? -magnitude : magnitude;
}
