#include "storage/HistoryFile.h"

#include <gtest/gtest.h>
#include <sstream>

using Lines = std::vector<AnsiString>;

namespace {

Lines Read(const std::string& text, std::size_t maxLines = 100) {
    std::istringstream in(text);
    return ReadTextLines(in, maxLines);
}

Lines Numbered(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) {
        lines.push_back("line " + std::to_string(i));
    }
    return lines;
}

} // namespace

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

TEST(HistoryFile, StopsReadingAfterTheLinesItNeeds) {
    std::istringstream in("a\r\nb\r\nc\r\n");
    EXPECT_EQ(ReadTextLines(in, 2), (Lines{"a", "b"}));
    EXPECT_EQ(in.get(), 'c');
}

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
    EXPECT_EQ(EncodeHistory({}), "");
    const Lines items = Numbered(20);
    const std::string text = EncodeHistory(items);
    EXPECT_EQ(text.substr(0, 16), "line 0\r\nline 1\r\n");
    EXPECT_EQ(Read(text), items);
}
