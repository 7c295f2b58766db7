/*
 * Checks the byte encoding of integers, reals, strings and booleans used by TValueWriter and
 * TValueReader. Writer tests compare the exact bytes written and then read them back, so each
 * encoding is also shown to round-trip. Reader tests feed hand-built byte strings through an
 * istringstream and state, row by row, which reads must succeed, what value they yield and which
 * must fail on a wrong tag or on data that ends too early.
 */
#include "storage/ValueCodec.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// Renders bytes as upper-case two-digit hex separated by single spaces, so that bytes 0x03 0x80
// 0x00 give "03 80 00" and expected encodings can be written as in the tables.
std::string Hex(const std::string& bytes) {
    std::string text;
    // Room for a leading space, two digits and the terminating null.
    char part[4];
    for (unsigned char byte : bytes) {
        std::snprintf(part, sizeof part, text.empty() ? "%02X" : " %02X", byte);
        text += part;
    }
    return text;
}

} // namespace

// Each pair of rows sits on a boundary of a width: a tag byte, then the value in little-endian
// order. For example, 127 still fits one byte (02 7F), but 128 needs two (03 80 00), and -129
// becomes 03 7F FF.
TEST(ValueWriter, IntegersTakeTheSmallestForm) {
    const struct {
        std::int32_t value;
        const char* bytes;
    } cases[] = {
        {0, "02 00"},
        {-1, "02 FF"},
        {127, "02 7F"},
        {-128, "02 80"},
        {128, "03 80 00"},
        {-129, "03 7F FF"},
        {32767, "03 FF 7F"},
        {-32768, "03 00 80"},
        {32768, "04 00 80 00 00"},
        {-32769, "04 FF 7F FF FF"},
        {INT32_MIN, "04 00 00 00 80"},
        {INT32_MAX, "04 FF FF FF 7F"},
    };
    for (const auto& c : cases) {
        TValueWriter writer;
        writer.WriteInteger(c.value);
        EXPECT_EQ(Hex(writer.Bytes()), c.bytes) << c.value;

        // Reading the bytes back must give the same value, so the reader undoes the writer for
        // every width.
        std::istringstream in(writer.Bytes());
        TValueReader reader(in);
        std::int32_t back = 0;
        ASSERT_TRUE(reader.ReadInteger(back)) << c.value;
        EXPECT_EQ(back, c.value);
    }
}

// A length of 255 is the largest that fits the one-byte count; 256 needs the long form with a
// four-byte little-endian count, 00 01 00 00.
TEST(ValueWriter, StringsSwitchToTheLongFormAt256) {
    TValueWriter shortWriter;
    shortWriter.WriteString(std::string(255, 'a'));
    EXPECT_EQ(Hex(shortWriter.Bytes().substr(0, 2)), "06 FF");
    EXPECT_EQ(shortWriter.Bytes().size(), 2u + 255u);

    TValueWriter longWriter;
    longWriter.WriteString(std::string(256, 'a'));
    EXPECT_EQ(Hex(longWriter.Bytes().substr(0, 5)), "0C 00 01 00 00");
    EXPECT_EQ(longWriter.Bytes().size(), 5u + 256u);

    for (const std::string& bytes : {shortWriter.Bytes(), longWriter.Bytes()}) {
        std::istringstream in(bytes);
        TValueReader reader(in);
        AnsiString text;
        ASSERT_TRUE(reader.ReadString(text));
        // The text read must equal the tail of the bytes, that is everything after the two- or
        // five-byte header.
        EXPECT_EQ(text, bytes.substr(bytes.size() - text.size()));
        EXPECT_EQ(text.find_first_not_of('a'), std::string::npos);
    }
}

// Each row: the bytes, which read runs on them, and what must come of it.
TEST(ValueReader, AcceptsAndRejectsTags) {
    enum Kind { Integer, Float, String, Boolean };
    const struct {
        const char* name;
        std::string bytes;
        Kind kind;
        bool ok;
        long double number; // integer, float or boolean (1/0) result
        const char* text;   // string result
    } cases[] = {
        {"int8 is sign-extended", std::string("\x02\xF6", 2), Integer, true, -10, ""},
        {"int16", std::string("\x03\x7C\x05", 3), Integer, true, 1404, ""},
        {"integer refuses the real form", std::string("\x05") + std::string(10, '\0'), Integer,
         false, 0, ""},
        {"integer refuses a string", std::string("\x06\x00", 2), Integer, false, 0, ""},
        {"integer cut inside its bytes", std::string("\x04\x01\x02", 3), Integer, false, 0, ""},
        {"real from int8", std::string("\x02\x13", 2), Float, true, 19, ""},
        {"real from int32", std::string("\x04\x00\x00\x01\x00", 5), Float, true, 65536, ""},
        {"real 19", std::string("\x05\x00\x00\x00\x00\x00\x00\x00\x98\x03\x40", 11), Float, true,
         19, ""},
        {"real cut after 9 of 10 bytes",
         std::string("\x05\x00\x00\x00\x00\x00\x00\x00\x98\x03", 10), Float, false, 0, ""},
        {"real refuses true", "\x09", Float, false, 0, ""},
        {"true", "\x09", Boolean, true, 1, ""},
        {"false", "\x08", Boolean, true, 0, ""},
        {"any other byte is false", "\x01", Boolean, true, 0, ""},
        {"an integer tag is false too", "\x02", Boolean, true, 0, ""},
        {"boolean at the end", "", Boolean, false, 0, ""},
        {"short string",
         std::string("\x06\x04"
                     "12,5",
                     6),
         String, true, 0, "12,5"},
        {"long string",
         std::string("\x0C\x02\x00\x00\x00"
                     "ab",
                     7),
         String, true, 0, "ab"},
        {"empty short string", std::string("\x06\x00", 2), String, true, 0, ""},
        {"string refuses an integer", std::string("\x02\x00", 2), String, false, 0, ""},
        {"short string longer than the data",
         std::string("\x06\x05"
                     "abcd",
                     6),
         String, false, 0, ""},
        {"long string of 2 GiB in 7 bytes",
         std::string("\x0C\xFF\xFF\xFF\x7F"
                     "ab",
                     7),
         String, false, 0, ""},
        {"long string with a negative length", std::string("\x0C\xFF\xFF\xFF\xFF", 5), String,
         false, 0, ""},
        {"nothing at all", "", String, false, 0, ""},
    };
    // SCOPED_TRACE puts the row's name into any failure message from this pass.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.bytes);
        TValueReader reader(in);
        bool ok = false;
        long double number = 0;
        AnsiString text;
        // Each kind runs exactly one read; number stays 0 and text stays empty for the kinds that
        // do not set them, which is why rows hold 0 or "" there.
        switch (c.kind) {
        case Integer: {
            std::int32_t value = 0;
            ok = reader.ReadInteger(value);
            number = value;
            break;
        }
        case Float: {
            Extended value = 0;
            ok = reader.ReadFloat(value);
            number = value;
            break;
        }
        case String:
            ok = reader.ReadString(text);
            break;
        case Boolean: {
            bool value = false;
            ok = reader.ReadBoolean(value);
            number = value ? 1 : 0;
            break;
        }
        }
        EXPECT_EQ(ok, c.ok);
        // Outputs are compared only when the read should succeed; after a refused read their
        // contents are not checked.
        if (c.ok) {
            EXPECT_EQ(number, c.number);
            EXPECT_EQ(text, c.text);
        }
    }
}

// The reader sees 01 as false while consuming only that byte, so the following 02 0C reads as the
// integer 12; with nothing left, a further boolean read fails.
TEST(ValueReader, ABooleanConsumesOneByteAndReadingGoesOn) {
    const std::string bytes("\x01\x02\x0C", 3);
    std::istringstream in(bytes);
    TValueReader reader(in);
    bool flag = true;
    std::int32_t size = 0;
    ASSERT_TRUE(reader.ReadBoolean(flag));
    EXPECT_FALSE(flag);
    ASSERT_TRUE(reader.ReadInteger(size));
    EXPECT_EQ(size, 12);
    EXPECT_FALSE(reader.ReadBoolean(flag));
}

// The long-form header declares 256 characters; SkipString must step past all of them so that the
// trailing 02 2A is read as the integer 42.
TEST(ValueReader, SkipsAStringWithoutReadingItsCharacters) {
    const std::string bytes =
        std::string("\x0C\x00\x01\x00\x00", 5) + std::string(256, 'x') + std::string("\x02\x2A", 2);
    std::istringstream in(bytes);
    TValueReader reader(in);
    std::int32_t value = 0;
    ASSERT_TRUE(reader.SkipString());
    ASSERT_TRUE(reader.ReadInteger(value));
    EXPECT_EQ(value, 42);
}
