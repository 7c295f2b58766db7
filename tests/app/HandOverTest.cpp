/*
 * Tests the hand-over wire format. A message is an 8-byte header of tag and length, each four
 * bytes with the lowest first, followed by the command line and a terminating zero byte; the reply
 * is four fixed bytes. Parsing accepts only complete, well-formed messages and leaves its output
 * untouched otherwise.
 */
#include "app/HandOver.h"

#include <gtest/gtest.h>

namespace {

// Writes each value lowest byte first: a length of 6 becomes the bytes 06 00 00 00.
std::string Header(std::uint32_t tag, std::uint32_t length) {
    std::string bytes;
    for (std::uint32_t value : {tag, length}) {
        for (int i = 0; i < 4; ++i) {
            bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    }
    return bytes;
}

} // namespace

TEST(HandOver, MessageLayout) {
    // The length counts the terminating zero, so five characters give 6 and an empty line gives 1.
    EXPECT_EQ(EncodeHandOver("zc -x"), Header(kHandOverTag, 6) + std::string("zc -x\0", 6));
    EXPECT_EQ(EncodeHandOver(""), Header(kHandOverTag, 1) + std::string(1, '\0'));
    EXPECT_EQ(EncodeHandOverReply(), "KOCZ");
    EXPECT_TRUE(IsHandOverReply("KOCZ"));
    EXPECT_FALSE(IsHandOverReply("KOC"));
    // The first four bytes of a request are its tag, which must not pass for a reply.
    EXPECT_FALSE(IsHandOverReply(EncodeHandOver("").substr(0, 4)));
}

TEST(HandOver, ParsesOnlyCompleteValidMessages) {
    const std::string valid = EncodeHandOver("zephcalc");
    const struct {
        const char* name;
        std::string bytes;
        THandOverParse expected;
    } cases[] = {
        {"complete", valid, THandOverParse::Valid},
        {"nothing yet", "", THandOverParse::NeedMore},
        {"half a tag", valid.substr(0, 2), THandOverParse::NeedMore},
        {"header only", valid.substr(0, 8), THandOverParse::NeedMore},
        {"terminator missing", valid.substr(0, valid.size() - 1), THandOverParse::NeedMore},
        {"wrong tag", Header(kHandOverTag + 1, 1) + std::string(1, '\0'), THandOverParse::Invalid},
        {"a stray byte waits for a whole tag", "x", THandOverParse::NeedMore},
        {"garbage tag", "GET / HTTP/1.1\r\n", THandOverParse::Invalid},
        {"zero length", Header(kHandOverTag, 0), THandOverParse::Invalid},
        {"huge length", Header(kHandOverTag, 0xFFFFFFFF), THandOverParse::Invalid},
        {"just over the limit", Header(kHandOverTag, kMaxHandOverCommandLine + 2),
         THandOverParse::Invalid},
        {"no zero at the end", Header(kHandOverTag, 2) + "ab", THandOverParse::Invalid},
        {"bytes after the message", valid + "x", THandOverParse::Invalid},
    };
    // Every case that does not parse as Valid must leave the output string as it was.
    for (const auto& c : cases) {
        std::string commandLine = "unchanged";
        EXPECT_EQ(ParseHandOver(c.bytes, commandLine), c.expected) << c.name;
        if (c.expected != THandOverParse::Valid) {
            EXPECT_EQ(commandLine, "unchanged") << c.name;
        }
    }
}

// A header announcing more than the limit is refused, so the cut happens in EncodeHandOver: a line
// of limit + 100 characters arrives as its first limit characters.
TEST(HandOver, LongCommandLinesAreCutToFit) {
    const std::string longLine(kMaxHandOverCommandLine + 100, 'a');
    std::string commandLine;
    ASSERT_EQ(ParseHandOver(EncodeHandOver(longLine), commandLine), THandOverParse::Valid);
    EXPECT_EQ(commandLine, longLine.substr(0, kMaxHandOverCommandLine));
}

TEST(HandOver, DisplayIdentityLeavesOutTheScreen) {
    const struct {
        const char* display;
        const char* identity;
    } cases[] = {{":1", ":1"},
                 {":1.0", ":1"},
                 {":12.3", ":12"},
                 {"localhost:10.0", "localhost:10"},
                 {"host.lan:0", "host.lan:0"},
                 {"wayland-0", "wayland-0"},
                 {"", ""}};
    // Only a screen number after the colon is dropped: ':12.3' loses '.3', while the dots of a
    // host name before the colon stay.
    for (const auto& c : cases) {
        EXPECT_EQ(DisplayIdentity(c.display), c.identity) << c.display;
    }
}
