/*
 * Checks the history file's helpers. ReadTextLines splits a stream at any line end and stops after
 * a given count of lines, or after a line longer than the limit. SelectHistoryItems keeps whole
 * pairs of lines from the start of the history. EncodeHistory writes a line stack, top first, with
 * CR LF.
 */
#include "storage/HistoryFile.h"

#include <gtest/gtest.h>
#include <sstream>

using Lines = std::vector<AnsiString>;

namespace {

// Reads from a string with a cap of 100 lines, high enough that no case here reaches it.
Lines Read(const std::string& text, std::size_t maxLines = 100) {
    std::istringstream in(text);
    return ReadTextLines(in, maxLines, kHistoryMaxLineLength);
}

Lines Numbered(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back("line " + std::to_string(i));
    }
    return lines;
}

} // namespace

// CR LF is one line end but LF followed by CR is two, so "a\n\rb" has an empty line between a and
// b. A NUL byte stays inside its line.
TEST(HistoryFile, SplitsLinesAtEveryKindOfLineEnd) {
    const struct {
        const char* name;
        std::string text;
        Lines lines;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF", "2*3\r\n= 6\r\n", {"2*3", "= 6"}},
        {"no end after the last line", "2*3\r\n= 6", {"2*3", "= 6"}},
        {"lone LF and lone CR", "a\nb\rc", {"a", "b", "c"}},
        {"empty lines count", "\r\n\r\n", {"", ""}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"Windows-1252 bytes pass unchanged",
         "3\xD7"
         "4\r\n",
         {"3\xD7"
          "4"}},
        {"a NUL byte stays in its line", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Read(c.text), c.lines) << c.name;
    }
}

// After two lines the next byte in the stream is 'c'. The reader consumed the LF of the second CR
// LF and not a byte beyond it.
TEST(HistoryFile, StopsReadingAfterTheLinesItNeeds) {
    std::istringstream in("a\r\nb\r\nc\r\n");
    EXPECT_EQ(ReadTextLines(in, 2, kHistoryMaxLineLength), (Lines{"a", "b"}));
    EXPECT_EQ(in.get(), 'c');
}

// A line longer than the limit comes back cut to the limit, and reading ends one byte past the
// limit. That one byte is what shows the line is too long, so a huge line is never read whole.
TEST(HistoryFile, CutsAnOverlongLineAndReadsNoFurther) {
    const std::string limit(kHistoryMaxLineLength, 'x');
    const std::string rest(100000, 'y');
    const struct {
        const char* name;
        std::string text;
        Lines lines;
        std::size_t bytesRead; // how far into the text reading went; 0: all of it
    } cases[] = {
        {"no line breaks at all", limit + rest, {limit}, limit.size() + 1},
        {"one huge line among normal ones",
         "2*3\r\n= 6\r\n" + limit + rest + "\r\n4\r\n= 4\r\n",
         {"2*3", "= 6", limit},
         10 + limit.size() + 1},
        {"exactly at the limit, CR LF", "a\r\n" + limit + "\r\nb\r\n", {"a", limit, "b"}, 0},
        {"exactly at the limit, lone LF", limit + "\nb", {limit, "b"}, 0},
        {"exactly at the limit at the end", limit, {limit}, 0},
        {"one character over at the end", limit + "y", {limit}, 0},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(ReadTextLines(in, 12, kHistoryMaxLineLength), c.lines) << c.name;
        // 0 in the table means the whole text was read.
        const std::size_t expected = c.bytesRead == 0 ? c.text.size() : c.bytesRead;
        // pubseekoff with offset 0 from the current position reports how far the stream has been
        // read.
        EXPECT_EQ(in.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in),
                  static_cast<std::streamoff>(expected))
            << c.name;
    }
}

// At most the first twelve lines count, and an odd last line is dropped: 11 lines give 10 and 13
// give 12.
TEST(HistoryFile, LoadsWholePairsFromTheFirstTwelveLines) {
    const struct {
        int lines;
        std::size_t loaded;
    } cases[] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {11, 10}, {12, 12}, {13, 12}, {20, 12}};
    for (const auto& c : cases) {
        EXPECT_EQ(SelectHistoryItems(Numbered(c.lines)), Numbered(static_cast<int>(c.loaded)))
            << c.lines << " lines";
    }
}

TEST(HistoryFile, SavesEveryItemWithCrLf) {
    TLineStack stack;
    EXPECT_EQ(EncodeHistory(stack), "");
    const Lines items = Numbered(20);
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        stack.PushTop(*item);
    }
    const std::string text = EncodeHistory(stack);
    EXPECT_EQ(text.substr(0, 16), "line 0\r\nline 1\r\n");
    EXPECT_EQ(Read(text), items);
}
