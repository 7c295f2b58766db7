/*
 * Tests the history helpers: picking the text a history line puts back into the input, counting
 * the drop-down rows, sizing the row font, and laying out a row with its result split from the
 * precision note.
 */
#include "core/History.h"

#include <gtest/gtest.h>

// Result lines give their number without prefix or note, and FromResult is true even when nothing
// is left, as for "=" or a separator line. Expression lines come back trimmed of spaces, tabs and
// line breaks at both ends.
TEST(PickHistoryLine, ResultLinesGiveTheirBareResult) {
    const struct {
        const char* line;
        const char* text;
        bool fromResult;
    } cases[] = {
        {"= 1.234,5 [eine Nachkommastelle]", "1.234,5", true},
        {"<Wurzel> = 3 [Genauigkeit:  2 Stellen]", "3", true},
        {"< tan-\xB9> = 45 [ohne Nachkommastelle]", "45", true},
        {"< X^y  mit y: 2 > = 81 [Genauigkeit:  2 Stellen]", "81", true},
        {"= -5", "-5", true},
        {"=", "", true},
        {"\x97\x97\x97\x97", "", true},
        {"(3+4)*2", "(3+4)*2", false},
        {"-5+3", "-5+3", false},
        {" \t2+3 \r\n", "2+3", false},
        {"= [Genauigkeit: 14 Stellen]", "", true},
        {"", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const PickedHistoryLine picked = PickHistoryLine(c.line);
        EXPECT_EQ(picked.Text, c.text);
        EXPECT_EQ(picked.FromResult, c.fromResult);
    }
}

// A smaller row font fits more rows, 38 instead of 35, and the count never drops below 1, even
// with no room left or a zero size.
TEST(HistoryDropDownCount, RowsDownToTheScreenBottom) {
    EXPECT_EQ(HistoryDropDownCount(1080, 500, 80, 14), 35);
    EXPECT_EQ(HistoryDropDownCount(1080, 500, 80, 13), 38);
    EXPECT_EQ(HistoryDropDownCount(1080, 1050, 80, 14), 1);
    EXPECT_EQ(HistoryDropDownCount(1080, 0, 80, 0), 1);
}

// Three quarters of the input size, ties to even: 14 gives 10,5 and so 10, 18 gives 13,5 and so
// 14, 22 gives 16,5 and so 16. 12 gives 9, which is raised to 10.
TEST(HistoryRowFontSize, ThreeQuartersTiesToEvenAtLeastTen) {
    const struct {
        int input;
        int row;
    } cases[] = {{12, 10}, {13, 10}, {14, 10}, {16, 12}, {18, 14}, {20, 15}, {22, 16}, {32, 24}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(HistoryRowFontSize(c.input), c.row);
    }
}

// Left keeps its trailing space and Note its leading one. A result line without a note puts all of
// its text in Note and leaves Left empty.
TEST(LayoutHistoryRow, SplitsResultLinesAtTheNote) {
    const struct {
        AnsiString line;
        HistoryRowKind kind;
        const char* left;
        const char* note;
    } cases[] = {
        {"= 5 [Genauigkeit: 14 Stellen]", HistoryRowKind::Result, "= 5 ",
         " [Genauigkeit: 14 Stellen]"},
        {"<Wurzel> = 3 [ohne Nachkommastelle]", HistoryRowKind::Result, "<Wurzel> = 3 ",
         " [ohne Nachkommastelle]"},
        {"= 5", HistoryRowKind::Result, "", "= 5"},
        {"2+3", HistoryRowKind::Expression, "2+3", ""},
        {"\x97\x97", HistoryRowKind::Separator, "", ""},
        {"", HistoryRowKind::Empty, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const HistoryRowLayout layout = LayoutHistoryRow(c.line);
        EXPECT_EQ(layout.Kind, c.kind);
        EXPECT_EQ(layout.Left, c.left);
        EXPECT_EQ(layout.Note, c.note);
    }
}

// A 300-character line is cut to its first 255.
TEST(LayoutHistoryRow, ShowsAtMost255Characters) {
    EXPECT_EQ(LayoutHistoryRow(AnsiString(300, '1')).Left, AnsiString(255, '1'));
}
