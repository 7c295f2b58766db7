/*
 * Checks the settings file format byte by byte. EncodeSettings must produce a known byte string
 * for the first-start values, and ReadSettings must give back what EncodeSettings wrote.
 * ReadSettings must also accept any identification at the front, and on damaged input stop at the
 * first value it cannot read while keeping the values before it. Bytes builds raw byte strings
 * from integers, and kTypicalFile spells out each tagged value of Typical() so the other tests can
 * cut, patch or extend it at known offsets.
 */
#include "storage/SettingsFile.h"

#include "SettingsPrinter.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Each int becomes one char, so values from 0x80 to 0xFF give the matching raw byte and a 0 gives
// an embedded NUL, where a string literal joined with + would stop.
std::string Bytes(std::initializer_list<int> list) {
    std::string bytes;
    for (int value : list) {
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// A 0x06 tag with a one-byte length, here 46, the number of characters that follow; the reader
// counts this identification as value 1.
const std::string kIdentification =
    Bytes({0x06, 46}) + "ZephCalc-V1.96_by_ZUL_https://zephcalc.example";

// A typical first-start state: 1404/32, 484 x 22, big, red frame, ...
TSettingsValues Typical() {
    // Only position, size and operation are set; every other field keeps the TSettingsValues
    // default, which kTypicalFile shows as big window, colour 0x0045FF, transparency, font 12, 14
    // places, rate 19 and so on.
    TSettingsValues values;
    values.Left = 1404;
    values.Top = 32;
    values.Width = 484;
    values.Height = 22;
    values.FixedValueOperation = -1;
    return values;
}

// The file of Typical(), value by value.
const std::string kTypicalFile = kIdentification + Bytes({0x03, 0x7C, 0x05}) + // left 1404
                                 Bytes({0x02, 0x20}) +                         // top 32
                                 Bytes({0x03, 0xE4, 0x01}) +                   // width 484
                                 Bytes({0x02, 0x16}) +                         // height 22
                                 Bytes({0x09}) +                               // big window
                                 Bytes({0x03, 0xFF, 0x45}) + // frame colour 0x0045FF
                                 Bytes({0x09}) +             // transparency
                                 Bytes({0x02, 0x0C}) +       // font size 12
                                 Bytes({0x02, 0x0E}) +       // 14 decimal places
                                 Bytes({0x08}) +             // no taskbar entry
                                 Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x98, 0x03, 0x40}) + // rate 19
                                 Bytes({0x08}) +       // percent panel closed
                                 Bytes({0x09}) +       // copy result
                                 Bytes({0x08}) +       // keep selection
                                 Bytes({0x09}) +       // with formula
                                 Bytes({0x06, 0x00}) + // empty fixed value
                                 Bytes({0x02, 0xFF}) + // operation -1
                                 Bytes({0x09});        // zero padding

// Wraps the bytes in a stream, so ReadSettings sees exactly these bytes and the end of the string
// is its end of file.
TSettingsRead Read(const std::string& bytes) {
    std::istringstream in(bytes);
    return ReadSettings(in);
}

} // namespace

TEST(SettingsFile, WritesTheKnownBytes) {
    // kTypicalFile shows the tags: 0x02 with one byte and 0x03 with two little-endian bytes for
    // integers (left 0x05 * 256 + 0x7C = 1404), 0x08 and 0x09 for false and true, 0x05 with ten
    // bytes for the rate, and 0x06 with a length byte for a short string.
    EXPECT_EQ(EncodeSettings(Typical()), kTypicalFile);

    TSettingsValues values = Typical();
    values.FixedValue = "12,5";
    const std::string encoded = EncodeSettings(values);
    // "12,5" must appear as tag 0x06, length 4 and its four characters, directly followed by
    // operation -1 as 0x02 0xFF, so nothing is written between the string and the next value.
    EXPECT_NE(encoded.find(Bytes({0x06, 0x04}) + "12,5" + Bytes({0x02, 0xFF})), std::string::npos);
}

TEST(SettingsFile, ReadsBackWhatItWrites) {
    TSettingsValues values = Typical();
    // -70000 is outside what the two-byte form used for 1404 can hold, so writer and reader must
    // agree on a wider integer form.
    values.Left = -70000;
    values.Color = 0x8000000F; // a system colour travels as a negative number
    values.UseTransparency = false;
    // 7/3 has an endless binary fraction, so the exact equality below needs the rate to come back
    // with every bit it was written with.
    values.PercentRate = 7.0L / 3.0L;
    values.PercentPanel = true;
    // 300 characters are more than one length byte can count (at most 255), so the string has to
    // travel in a longer form.
    values.FixedValue = std::string(300, '\xD7');
    values.PadDecimalsWithZeros = false;

    const TSettingsRead read = Read(EncodeSettings(values));
    EXPECT_TRUE(read.Complete());
    EXPECT_EQ(read.Values, values);
}

TEST(SettingsFile, AcceptsAnyIdentification) {
    // The 18 tagged values after the identification, reused behind each replacement
    // identification.
    const std::string tail = kTypicalFile.substr(kIdentification.size());
    // An empty short string, a short one, an empty 0x0C string with four length bytes, and one
    // whose length 0x012C = 300 is followed by 300 NULs; the reader must skip each, whatever it
    // holds.
    const std::string identifications[] = {
        Bytes({0x06, 0x00}),
        Bytes({0x06, 0x03}) + "abc",
        Bytes({0x0C, 0x00, 0x00, 0x00, 0x00}),
        Bytes({0x0C, 0x2C, 0x01, 0x00, 0x00}) + std::string(300, '\0'),
    };
    for (const std::string& identification : identifications) {
        const TSettingsRead read = Read(identification + tail);
        // The size printed on failure tells which identification broke.
        EXPECT_TRUE(read.Complete()) << identification.size();
        EXPECT_EQ(read.Values, Typical());
    }
}

// Damaged files: each must load without a crash, stop at the right value and keep the values
// before it.
TEST(SettingsFile, DamagedFilesStopAtTheFirstBadValue) {
    // Offset of the decimal-places value 0x02 0x0E; searching past the identification keeps the
    // match among the values, and cutting there leaves values 1 to 9.
    const std::size_t afterValue9 = kTypicalFile.find(Bytes({0x02, 0x0E}), kIdentification.size());
    // The cut sizes follow kTypicalFile: the seven values after the rate take 9 bytes, so dropping
    // 12 leaves the rate's tag with 7 of its 10 bytes, and values 1 to 11 intact.
    const struct {
        const char* name;
        std::string bytes;
        // ValuesRead counts the identification as value 1, so a file of only the identification
        // gives 1 and a complete file 19.
        int valuesRead;
    } cases[] = {
        {"empty file", "", 0},
        {"only a tag", Bytes({0x06}), 0},
        {"identification is an integer", Bytes({0x02, 0x01}) + kTypicalFile, 0},
        {"identification longer than the file", Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}), 0},
        {"negative identification length", Bytes({0x0C, 0x00, 0x00, 0x00, 0x80}), 0},
        {"only the identification", kIdentification, 1},
        {"cut inside the left", kIdentification + Bytes({0x03, 0x7C}), 1},
        {"left written as a string", kIdentification + Bytes({0x06, 0x00}), 1},
        {"cut after value 9", kTypicalFile.substr(0, afterValue9), 9},
        {"cut inside the rate", kTypicalFile.substr(0, kTypicalFile.size() - 12), 11},
        {"last value missing", kTypicalFile.substr(0, kTypicalFile.size() - 1), 18},
        {"trailing bytes are ignored", kTypicalFile + "garbage", 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const TSettingsRead read = Read(c.bytes);
        EXPECT_EQ(read.ValuesRead, c.valuesRead);
        // Left is value 2, so it is checked only once at least two values were read; this also
        // shows that a later failure does not undo it.
        if (c.valuesRead >= 2) {
            EXPECT_EQ(read.Values.Left, 1404);
        }
    }
}

TEST(SettingsFile, AStrayByteWhereABooleanIsDueReadsFalse) {
    std::string bytes = kTypicalFile;
    // Skips left (3 bytes), top (2), width (3), height (2), big window (1) and colour (3) to reach
    // the transparency flag.
    const std::size_t transparency = kIdentification.size() + 3 + 2 + 3 + 2 + 1 + 3;
    ASSERT_EQ(bytes[transparency], '\x09');
    // 0x01 is neither 0x08 nor 0x09; the reader must still take it as a one-byte boolean, read
    // false, and go on with the font size after it.
    bytes[transparency] = '\x01';

    const TSettingsRead read = Read(bytes);
    EXPECT_TRUE(read.Complete());
    EXPECT_FALSE(read.Values.UseTransparency);
    EXPECT_EQ(read.Values.InputFontSize, 12);
}

TEST(SettingsFile, TheRateAlsoReadsFromAnIntegerTag) {
    std::string bytes = kTypicalFile;
    const std::string rate = Bytes({0x05, 0, 0, 0, 0, 0, 0, 0, 0x98, 0x03, 0x40});
    // Replaces the 11-byte float form of the rate with the one-byte integer 7, so the rate must
    // also be read from an integer tag.
    bytes.replace(bytes.find(rate), rate.size(), Bytes({0x02, 0x07}));

    const TSettingsRead read = Read(bytes);
    EXPECT_TRUE(read.Complete());
    EXPECT_EQ(read.Values.PercentRate, 7);
}
