/*
 * Tests the codec between Extended values and their 10-byte x87 extended-precision form. That form
 * is eight little-endian significand bytes with an explicit integer bit at the top of byte 7, then
 * a 15-bit biased exponent whose sign sits in the top bit of byte 9. Fixed cases pin known
 * encodings. Many random valid bit patterns check that encoding equals the machine's own memory
 * image and that decoding returns the value bit for bit. Separate tests cover NaN, invalid
 * encodings and pseudo-denormals.
 */
#include "base/Extended.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// Builds a 10-byte pattern from a short list, leaving unlisted bytes zero; the list must not hold
// more than ten entries.
ExtendedBytes Bytes(std::initializer_list<int> list) {
    ExtendedBytes b{};
    std::size_t i = 0;
    for (int v : list) {
        b[i++] = static_cast<std::uint8_t>(v);
    }
    return b;
}

// The in-memory x87 form of this machine: the encoder must match it for every value.
ExtendedBytes Native(Extended v) {
    ExtendedBytes b{};
    std::memcpy(b.data(), &v, b.size());
    return b;
}

// Compares memory images rather than values, so 0.0 and -0.0 count as different and the sign of
// zero is checked as well.
bool SameBits(Extended a, Extended b) {
    return Native(a) == Native(b);
}

} // namespace

TEST(ExtendedCodec, KnownEncodings) {
    struct Case {
        const char* name;
        Extended value;
        ExtendedBytes bytes;
    };
    // Worked case: 19 is 1.0011b × 2^4, so the significand's top byte is 10011000 = 0x98 and the
    // exponent is 16383 + 4 = 16387 = 0x4003, stored low byte first as 0x03, 0x40.
    const Case cases[] = {
        {"19", 19.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x98, 0x03, 0x40})},
        {"one", 1.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x3F})},
        {"minus two", -2.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0x00, 0xC0})},
        {"zero", 0.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"minus zero", -0.0L, Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80})},
        {"infinity", std::numeric_limits<Extended>::infinity(),
         Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0x7F})},
        {"smallest denormal", std::numeric_limits<Extended>::denorm_min(),
         Bytes({1, 0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EncodeExtended(c.value), c.bytes);
        EXPECT_TRUE(SameBits(DecodeExtended(c.bytes), c.value));
    }
}

TEST(ExtendedCodec, RoundTripsAndMatchesTheMachineLayout) {
    using L = std::numeric_limits<Extended>;
    std::vector<Extended> values = {L::max(),
                                    -L::max(),
                                    L::min(),
                                    -L::min(),
                                    L::denorm_min(),
                                    L::min() / 3,
                                    L::min() - L::denorm_min(),
                                    L::epsilon(),
                                    0.1L,
                                    -123456.789e-300L,
                                    1e4000L,
                                    1.0L / 3,
                                    L::infinity(),
                                    -L::infinity()};
    // A fixed seed draws the same patterns on every run, so a failure can be reproduced.
    std::mt19937_64 rng(42);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns of valid encodings: every exponent, every significand.
        ExtendedBytes b{};
        for (auto& byte : b) {
            byte = static_cast<std::uint8_t>(rng());
        }
        // The exponent field is the low 15 bits of bytes 8 and 9 with the sign masked off; field
        // 0x7FFF (infinities and NaNs) is skipped, those being covered by the fixed values and the
        // NaN test.
        const int field = (b[8] | (b[9] << 8)) & 0x7FFF;
        // Without this fix-up a random pattern could be an unnormal or a pseudo-denormal, which
        // the decoder reads as NaN or at another scale, so it would not round-trip.
        if (field != 0 && field != 0x7FFF) {
            b[7] |= 0x80; // normal numbers carry the integer bit
        } else if (field == 0) {
            b[7] &= 0x7F; // denormals do not
        } else {
            continue;
        }
        Extended v;
        std::memcpy(&v, b.data(), b.size());
        values.push_back(v);
    }
    for (Extended v : values) {
        const ExtendedBytes encoded = EncodeExtended(v);
        // The value is printed as double only to label a failure; the comparison itself uses all
        // ten bytes.
        ASSERT_EQ(encoded, Native(v)) << static_cast<double>(v);
        ASSERT_TRUE(SameBits(DecodeExtended(encoded), v)) << static_cast<double>(v);
    }
}

TEST(ExtendedCodec, NaNAndInvalidEncodingsReadAsNaN) {
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(std::nanl("")))));
    EXPECT_TRUE(std::isnan(DecodeExtended(EncodeExtended(-std::nanl("")))));
    // An exponent without the integer bit (an "unnormal") and a pseudo-infinity.
    EXPECT_TRUE(std::isnan(DecodeExtended(Bytes({0, 0, 0, 0, 0, 0, 0, 0x40, 0xFF, 0x3F}))));
    EXPECT_TRUE(std::isnan(DecodeExtended(Bytes({0, 0, 0, 0, 0, 0, 0, 0x00, 0xFF, 0x7F}))));
}

TEST(ExtendedCodec, PseudoDenormalReadsAtTheSmallestNormalScale) {
    // Exponent 0 with the integer bit set: the x87 reads it as 2^-16382.
    EXPECT_EQ(DecodeExtended(Bytes({0, 0, 0, 0, 0, 0, 0, 0x80, 0, 0})),
              std::numeric_limits<Extended>::min());
}
