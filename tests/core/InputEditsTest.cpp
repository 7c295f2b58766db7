/*
 * Tests pure edits of the input line: each takes the text and a caret or selection and returns the
 * new text with its new caret, for the window to apply. Pi is written as "3,14159265358979" with a
 * decimal comma, and a pasted text is cut down to a single line.
 */
#include "core/InputEdits.h"

#include <gtest/gtest.h>

// In "12" with the caret at 1, pi goes between the two digits. The caret always ends at the end of
// the new text, not just behind pi.
TEST(InputEdits, PiGoesToTheCaretAndTheCaretToTheEnd) {
    const struct {
        const char* text;
        int caret;
        const char* result;
    } cases[] = {
        {"12", 1, "13,141592653589792"},
        {"", 0, "3,14159265358979"},
        {"2*", 2, "2*3,14159265358979"},
        // A caret beyond the text (a stale position) inserts at the end.
        {"5", 9, "53,14159265358979"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const InputEdit edit = InsertPi(c.text, c.caret);
        EXPECT_EQ(edit.Text, c.result);
        EXPECT_EQ(edit.Caret, static_cast<int>(edit.Text.size()));
    }
}

// Only 255 of the 300 characters behind the caret are kept.
TEST(InputEdits, PiKeepsAtMost255CharactersAfterTheCaret) {
    const AnsiString tail(300, '1');
    const InputEdit edit = InsertPi("+" + tail, 1);
    EXPECT_EQ(edit.Text, "+3,14159265358979" + AnsiString(255, '1'));
}

// The caret lands right behind the inserted text: "2+" plus 7 characters gives 9, and "7" inserted
// at 1 gives 2.
TEST(InputEdits, RememberedValueGoesToTheCaret) {
    const InputEdit edit = InsertAtCaret("2+", 2, "1.234,5");
    EXPECT_EQ(edit.Text, "2+1.234,5");
    EXPECT_EQ(edit.Caret, 9);
    const InputEdit middle = InsertAtCaret("(+)", 1, "7");
    EXPECT_EQ(middle.Text, "(7+)");
    EXPECT_EQ(middle.Caret, 2);
}

// The caret lands behind the closing bracket: start 2 plus the 3 selected characters plus 2
// brackets gives 7.
TEST(InputEdits, BracketsEncloseTheSelection) {
    const struct {
        const char* text;
        int start;
        int length;
        const char* result;
        int caret;
    } cases[] = {
        {"3+4*2", 2, 3, "3+(4*2)", 7},
        {"3+4*2", 0, 1, "(3)+4*2", 3},
        {"abc", 0, 3, "(abc)", 5},
        // A selection reaching past the end is cut at the end.
        {"12", 1, 5, "1(2)", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const InputEdit edit = EncloseSelection(c.text, c.start, c.length);
        EXPECT_EQ(edit.Text, c.result);
        EXPECT_EQ(edit.Caret, c.caret);
    }
}

// The brackets always go at the end of the text. The caret moves one place past where it was,
// which puts it between them only if it was at the end: 2 becomes 3 in "3+()", but 1 becomes 2 in
// "3+4()".
TEST(InputEdits, BracketsWithoutSelectionGoToTheEnd) {
    const InputEdit atEnd = AppendBrackets("3+", 2);
    EXPECT_EQ(atEnd.Text, "3+()");
    EXPECT_EQ(atEnd.Caret, 3);
    const InputEdit inside = AppendBrackets("3+4", 1);
    EXPECT_EQ(inside.Text, "3+4()");
    EXPECT_EQ(inside.Caret, 2);
}

// Breaks and tabs before the first line are skipped, and that line loses its tabs at both ends.
// Spaces, and tabs inside the line, stay. A text of nothing but breaks and tabs gives an empty
// line.
TEST(InputEdits, APastedTextGivesItsFirstLineWithoutTabsAndBreaksAround) {
    const struct {
        const char* name;
        AnsiString pasted;
        AnsiString line;
    } cases[] = {
        {"spreadsheet cell", "1.234,56\r\n", "1.234,56"},
        {"terminal line", "1.234,56\n", "1.234,56"},
        {"old Mac line end", "7\r", "7"},
        {"tabs around", "\t12,5\t", "12,5"},
        {"blank lines before", "\r\n\n\t3+4\r\n", "3+4"},
        {"first of several lines", "1+1\r\n2+2\r\n", "1+1"},
        {"tab before the break", "8\t\r\n9", "8"},
        {"spaces inside and around kept", " 1 234,56 + 1 ", " 1 234,56 + 1 "},
        {"tab inside kept", "1\t2", "1\t2"},
        {"plain text unchanged",
         "2\xD7"
         "3",
         "2\xD7"
         "3"},
        {"nothing but breaks", "\r\n\t\n", ""},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PastedLine(c.pasted), c.line);
    }
}
