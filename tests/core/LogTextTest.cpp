/*
 * Tests StripPrecisionNote, which cuts a log line before its first precision note, and
 * SplitLogText, which breaks log text into lines.
 */
#include "core/LogText.h"

#include <gtest/gtest.h>

namespace {

// Name becomes the suffix of each instantiated test's name, so it must be a valid identifier.
struct StripCase {
    const char* name;
    AnsiString line;
    AnsiString stripped;
};

class StripPrecisionNoteTest : public testing::TestWithParam<StripCase> {};

// A note starts at a space followed by '[': "[4]" without a space stays, and "1 [a] = 1 [b]" keeps
// only "1". Stripping a second time must change nothing.
TEST_P(StripPrecisionNoteTest, KeepsWhatComesBeforeTheFirstNote) {
    const StripCase& c = GetParam();
    const AnsiString once = StripPrecisionNote(c.line);
    EXPECT_EQ(once, c.stripped);
    EXPECT_EQ(StripPrecisionNote(once), once);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, StripPrecisionNoteTest,
    testing::Values(StripCase{"WithNote", "3+4 = 7,00 [Genauigkeit:  2 Stellen]", "3+4 = 7,00"},
                    StripCase{"WithoutNote", "3+4 = 7", "3+4 = 7"},
                    StripCase{"StartsWithNote", " [eine Nachkommastelle]", ""},
                    StripCase{"BracketWithoutSpace", "(2+3)*[4] = 20", "(2+3)*[4] = 20"},
                    StripCase{"FirstOfTwoNotes", "1 [a] = 1 [b]", "1"},
                    StripCase{"Windows1252Kept",
                              "2\xD7"
                              "3 = 6 [ohne Nachkommastelle]",
                              "2\xD7"
                              "3 = 6"},
                    StripCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<StripCase>& info) { return info.param.name; });

// A final break ends the last line without opening another: "\n" gives one empty line, and a text
// ending in "\n\n" gives one trailing empty line.
TEST(SplitLogTextTest, SplitsAtBreaksWithoutOpeningALineAfterTheLast) {
    struct Case {
        const char* name;
        AnsiString text;
        std::vector<AnsiString> lines;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"one break", "\n", {""}},
        {"untouched log after two calculations",
         "2\xD7"
         "3 = 6\n1+1 = 2\n\n",
         {"2\xD7"
          "3 = 6",
          "1+1 = 2", ""}},
        {"no final break", "a\nb", {"a", "b"}},
        {"empty lines in between", "a\n\n\nb\n", {"a", "", "", "b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SplitLogText(c.text), c.lines);
    }
}

} // namespace
