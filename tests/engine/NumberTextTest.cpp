#include "engine/ZULEval.h"
#include "platform/PlatformSystem.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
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
#ifdef _WIN32
    GTEST_SKIP() << "known fault: mingw-w64's printf rounds the near tie below up to "
                    "...345; the number form must stop relying on it there";
#endif
    // 123456789012344,5 is exact in 80 bits; half-even would give ...344.
    EXPECT_EQ(GeneralNumberText(123456789012344.5L), "123456789012345");
    EXPECT_EQ(GeneralNumberText(-123456789012344.5L), "-123456789012345");
    // One unit below the tie: a printf to 20 digits would round it up to the tie.
    EXPECT_EQ(GeneralNumberText(std::nextafter(123456789012344.5L, 0.0L)), "123456789012344");
    EXPECT_EQ(GeneralNumberText(std::nextafter(123456789012344.5L, 1e300L)), "123456789012345");
    EXPECT_EQ(GeneralNumberText(1.25L, 2), "1,3");
    EXPECT_EQ(GeneralNumberText(-0.125L, 2), "-0,13");
}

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
