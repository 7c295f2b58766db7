#include "engine/ZULEval.h"
#include "platform/PlatformSystem.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>

TEST(GeneralNumberText, NotationAndTrimming) {
    struct Case {
        Extended value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0, 15, "0"},
        {-0.0L, 15, "0"},
        {123.45L, 15, "123,45"},
        {0.0001L, 15, "0,0001"},
        {0.00001L, 15, "1E-5"},
        {0.00002L, 15, "2E-5"},
        {1.5e-7L, 15, "1,5E-7"},
        {1e20L, 15, "1E20"},
        {-1e20L, 15, "-1E20"},
        {1e15L, 15, "1E15"},
        {999999999999999.0L, 15, "999999999999999"},
        {999999999999999.9L, 15, "1E15"},
        {-0.5L, 15, "-0,5"},
        {2.0L / 3, 15, "0,666666666666667"},
        {1234.5L, 2, "1,2E3"},
        {12.5L, 2, "13"},
        {0.25L, 1, "0,3"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GeneralNumberText(c.value, c.digits), c.text)
            << static_cast<double>(c.value) << " with " << c.digits;
    }
}

TEST(GeneralNumberText, ExactTiesGoAwayFromZeroAndNearTiesDoNot) {
    // 123456789012344,5 is exact in 80 bits; half-even would give ...344.
    EXPECT_EQ(GeneralNumberText(123456789012344.5L), "123456789012345");
    EXPECT_EQ(GeneralNumberText(-123456789012344.5L), "-123456789012345");
    // One unit below the tie: a printf to 20 digits would round it up to the tie.
    EXPECT_EQ(GeneralNumberText(std::nextafter(123456789012344.5L, 0.0L)), "123456789012344");
    EXPECT_EQ(GeneralNumberText(std::nextafter(123456789012344.5L, 1e300L)), "123456789012345");
    EXPECT_EQ(GeneralNumberText(1.25L, 2), "1,3");
    EXPECT_EQ(GeneralNumberText(-0.125L, 2), "-0,13");
}

// The digits of the ends of the range run to thousands of decimals; the rounding must see all
// of them. Expected digits from exact decimal arithmetic.
TEST(RoundSignificant, ExactAtTheEndsOfTheRange) {
    using Limits = std::numeric_limits<Extended>;
    const struct {
        const char* name;
        Extended value;
        int count;
        const char* digits;
        int exponent;
    } cases[] = {
        {"smallest denormal", Limits::denorm_min(), 30, "364519953188247460252840593362", -4950},
        {"smallest denormal", -Limits::denorm_min(), 1, "4", -4950},
        {"smallest normal", Limits::min(), 18, "336210314311209351", -4931},
        {"above the smallest normal", std::nextafter(Limits::min(), 1.0L), 30,
         "336210314311209350662719777051", -4931},
        {"largest", Limits::max(), 30, "118973149535723176502126385303", 4933},
        {"largest", -Limits::max(), 15, "118973149535723", 4933},
        {"2^16383", 0x1p16383L, 18, "594865747678615883", 4932},
        {"1 + 2^-63", std::nextafter(1.0L, 2.0L), 30, "100000000000000000010842021725", 1},
        {"1 + 2^-63", std::nextafter(1.0L, 2.0L), 18, "100000000000000000", 1},
        {"9,5 carrying into a new digit", 9.5L, 1, "1", 2},
        {"zero", 0.0L, 3, "000", 1},
    };
    for (const auto& c : cases) {
        // The usual working digits, and so few that the bound fails and the full expansion
        // gives the digits.
        for (const int working : {54, 0}) {
            const DecimalDigits d = RoundSignificant(c.value, c.count, working);
            EXPECT_EQ(d.digits, c.digits) << c.name << " to " << c.count << ", " << working;
            EXPECT_EQ(d.exponent, c.exponent) << c.name << " to " << c.count << ", " << working;
        }
    }
}

#ifdef __GLIBC__
// glibc prints a long double exactly in every rounding mode: one more digit truncated toward
// zero, then that digit rounds, is the rounding rule spelled with the C library. Values of
// every magnitude, denormals included, at every count of digits, also with working digits so
// few that the error bound of the dropped digits is what decides.
TEST(RoundSignificant, MatchesTheExactDigitsOfGlibc) {
    std::mt19937_64 random(20261217);
    for (int round = 0; round < 40000; ++round) {
        Extended value = 0;
        unsigned char bytes[sizeof(Extended)] = {};
        // The integer bit is set exactly for the normal numbers.
        const std::uint64_t significand = round % 7 == 0 ? random() >> 1 : random() | 1ULL << 63;
        const auto biased = static_cast<std::uint16_t>(
            round % 7 == 0 ? 0
                           : 1 + random() % (round % 3 == 0 ? 0x7FFE : 200) +
                                 (round % 3 == 0 ? 0 : 16383 - 100));
        std::memcpy(bytes, &significand, 8);
        std::memcpy(bytes + 8, &biased, 2);
        std::memcpy(&value, bytes, sizeof bytes);
        if (value == 0) {
            continue;
        }
        const int count = 1 + static_cast<int>(random() % 30);
        char printed[64];
        const int savedMode = std::fegetround();
        std::fesetround(FE_TOWARDZERO);
        std::snprintf(printed, sizeof printed, "%.*Le", count, value);
        std::fesetround(savedMode);
        std::string digits;
        const char* p = printed;
        for (; *p != 'e'; ++p) {
            if (*p != '.') {
                digits += *p;
            }
        }
        int exponent = std::atoi(p + 1) + 1;
        const bool up = digits.back() >= '5';
        digits.pop_back();
        if (up) {
            std::size_t i = digits.size();
            while (i > 0 && digits[i - 1] == '9') {
                digits[--i] = '0';
            }
            if (i > 0) {
                ++digits[i - 1];
            } else {
                digits.insert(digits.begin(), '1');
                digits.pop_back();
                ++exponent;
            }
        }
        const int working = round % 16 == 0 ? static_cast<int>(random() % 40) : 54;
        const DecimalDigits d = RoundSignificant(value, count, working);
        ASSERT_EQ(d.digits, digits) << printed << " to " << count << ", " << working;
        ASSERT_EQ(d.exponent, exponent) << printed << " to " << count << ", " << working;
    }
}
#endif

TEST(ReadNumber, Syntax) {
    struct Case {
        const char* text;
        bool ok;
        Extended value;
    };
    const Case cases[] = {
        {"5", true, 5},        {" -5,25 ", true, -5.25L},
        {"+3", true, 3},       {",5", true, 0.5L},
        {"5,", true, 5},       {",", true, 0},
        {"1E20", true, 1e20L}, {"1,5e-7", true, 1.5e-7L},
        {"2E+3", true, 2000},  {"1E-5000", true, 0}, // underflow reads as 0
        {"", false, 0},        {"-", false, 0},
        {"1,2,3", false, 0},   {"1.5", false, 0},
        {"E5", false, 0},      {"1E", false, 0},
        {"1E-", false, 0},     {"1 2", false, 0},
        {"1E40005", false, 0}, // beyond the extended range
        {"nan", false, 0},     {"inf", false, 0},
        {"0x10", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Extended v = 42;
        EXPECT_EQ(ReadNumber(c.text, v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : 42);
    }
}

// Decimal to binary must be correctly rounded: a naive digit loop gets these wrong.
TEST(ReadNumber, HardCasesRoundCorrectly) {
    // 1 + 2^-64 lies exactly halfway between 1 and the next extended value 1 + 2^-63.
    const AnsiString half = "1,0000000000000000000542101086242752217003726400434970855712890625";
    const Extended next = std::nextafter(1.0L, 2.0L);
    Extended v = 0;
    ASSERT_TRUE(ReadNumber(half, v));
    EXPECT_EQ(v, 1.0L); // the tie goes to the even significand
    ASSERT_TRUE(ReadNumber(half + "0000000000000000000000000000001", v));
    EXPECT_EQ(v, next);
    ASSERT_TRUE(
        ReadNumber("1,00000000000000000005421010862427522170037264004349708557128906249", v));
    EXPECT_EQ(v, 1.0L);
    ASSERT_TRUE(ReadNumber("0,1", v));
    EXPECT_EQ(v, 1.0L / 10);
}

// Short numbers are read without the C library; the outcome must be the C library's to the
// last bit, also for 19 significant digits, leading zeros, exponents at the edge of the short
// way and just beyond it.
TEST(ReadNumber, ShortNumbersMatchTheCLibraryBitForBit) {
    std::mt19937_64 random(20261216);
    const auto digit = [&] { return static_cast<char>('0' + random() % 10); };
    for (int round = 0; round < 200000; ++round) {
        AnsiString ours = random() % 2 == 0 ? "-" : "";
        ours.append(random() % 3, '0');
        const std::uint64_t whole = random() % 12;
        for (std::uint64_t i = 0; i < whole; ++i) {
            ours += digit();
        }
        if (ours.empty() || ours == "-") {
            ours += '0';
        }
        ours += ',';
        const std::uint64_t fraction = random() % 24;
        for (std::uint64_t i = 0; i < fraction; ++i) {
            ours += digit();
        }
        if (random() % 3 == 0) {
            ours += 'E';
            ours += std::to_string(static_cast<int>(random() % 61) - 30);
        }
        std::string c = ours;
        c[c.find(',')] = '.';
        Extended read = 0;
        ASSERT_TRUE(ReadNumber(ours, read)) << ours;
        const Extended expected = platform::ReadCLongDouble(c.c_str());
        ASSERT_EQ(std::memcmp(&read, &expected, 10), 0) << ours;
    }
}

// Read into a double, a number must land on the double nearest to its decimals (the
// compiler's reading of the same literal), with the syntax and range rules of the extended
// reading. Rounding to the extended format first and then to a double misses the nearest
// double for the first rows.
TEST(ReadNumber, IntoADoubleRoundsOnce) {
    struct Case {
        const char* text;
        bool ok;
        double value;
    };
    const Case cases[] = {
        {"17,681616", true, 17.681616},
        {"0,640403", true, 0.640403},
        {"4287,5295615", true, 4287.5295615},
        {"-188,015428", true, -188.015428},
        {"1,7681616E1", true, 17.681616},
        {"0,1", true, 0.1},
        {" +3 ", true, 3},
        {"5,", true, 5},
        {",", true, 0},
        {"1,7976931348623157E308", true, 1.7976931348623157e308},
        {"4,9E-324", true, 4.9e-324}, // the smallest denormal
        {"1E-400", true, 0},          // underflow reads as 0
        {"1E309", false, 0},          // beyond the double range, though not the extended one
        {"1.5", false, 0},
        {"1E", false, 0},
        {"", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        double v = 42;
        EXPECT_EQ(ReadNumber(c.text, v), c.ok);
        EXPECT_EQ(v, c.ok ? c.value : 42);
    }
}

TEST(NumberTexts, PrintedValuesReadBackAtFifteenDigits) {
    for (Extended v : {1.0L / 3, 2.0L / 3, 1e-300L / 7, 123456.789e200L, -9.87654321e-5L}) {
        Extended back = 0;
        ASSERT_TRUE(ReadNumber(GeneralNumberText(v), back));
        EXPECT_EQ(GeneralNumberText(back), GeneralNumberText(v));
        EXPECT_NEAR(static_cast<double>(back / v), 1.0, 1e-14);
    }
}
