/*
 * Checks TLineStack, a stack of text lines counted from the top. PushTop puts a line at index 0,
 * and Line, Replace, InsertEmpty and Remove work by index from the top. Joined puts the separator
 * after every line. CharactersAbove adds up the lengths of the lines above an index, with no
 * separators in the sum. Copies and moves give independent stacks.
 */
#include "storage/LineStack.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Collects the lines from the top (index 0) down, so each test compares them as a plain vector.
std::vector<std::string> Lines(const TLineStack& stack) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < stack.Count(); ++index) {
        lines.emplace_back(stack.Line(index));
    }
    return lines;
}

// Three lines, "top" on top, pushed as the program does.
TLineStack ThreeLines() {
    // Pushed bottom first, so "top" ends at index 0 and the empty line sits between them.
    TLineStack stack;
    stack.PushTop("bottom");
    stack.PushTop("");
    stack.PushTop("top");
    return stack;
}

} // namespace

// An empty stack joins to "", not to a lone separator.
TEST(LineStack, NewLinesGoOnTopAndEmptyLinesCount) {
    const TLineStack stack = ThreeLines();
    EXPECT_EQ(Lines(stack), (std::vector<std::string>{"top", "", "bottom"}));
    EXPECT_EQ(stack.Joined("\r\n"), "top\r\n\r\nbottom\r\n");
    EXPECT_EQ(TLineStack().Joined("\r\n"), "");
}

// The lambdas capture nothing, so they convert to plain function pointers.
TEST(LineStack, ChangesAnywhereKeepTheOtherLines) {
    // Each change at the top, in the middle and at the bottom, where the offsets of the lines
    // below and above it must stay right.
    const struct {
        const char* what;
        void (*change)(TLineStack&);
        std::vector<std::string> after;
    } cases[] = {
        {"insert on top", [](TLineStack& s) { s.InsertEmpty(0, 1); }, {"", "top", "", "bottom"}},
        {"insert two in the middle",
         [](TLineStack& s) { s.InsertEmpty(1, 2); },
         {"top", "", "", "", "bottom"}},
        {"insert below all", [](TLineStack& s) { s.InsertEmpty(3, 1); }, {"top", "", "bottom", ""}},
        {"replace the empty line",
         [](TLineStack& s) { s.Replace(1, "middle"); },
         {"top", "middle", "bottom"}},
        {"shorten the bottom", [](TLineStack& s) { s.Replace(2, "b"); }, {"top", "", "b"}},
        {"replace with a line of its own",
         [](TLineStack& s) { s.Replace(1, s.Line(2)); },
         {"top", "bottom", "bottom"}},
        {"lengthen the top far past the reserve",
         [](TLineStack& s) { s.Replace(0, std::string(100000, 'x')); },
         {std::string(100000, 'x'), "", "bottom"}},
        {"remove the top", [](TLineStack& s) { s.Remove(0, 1); }, {"", "bottom"}},
        {"remove the lower two", [](TLineStack& s) { s.Remove(1, 2); }, {"top"}},
        {"remove nothing", [](TLineStack& s) { s.Remove(1, 0); }, {"top", "", "bottom"}},
        {"clear", [](TLineStack& s) { s.Clear(); }, {}},
    };
    for (const auto& c : cases) {
        TLineStack stack = ThreeLines();
        c.change(stack);
        EXPECT_EQ(Lines(stack), c.after) << c.what;
        // Every change must leave the stack able to take a push: the new line lands at index 0 and
        // Count grows by one.
        stack.PushTop("new");
        EXPECT_EQ(stack.Line(0), "new") << c.what;
        EXPECT_EQ(stack.Count(), c.after.size() + 1) << c.what;
    }
}

// With "top", "" and "bottom", the sums are 0, 3, 3 and 3+0+6 = 9. After the replace and the push,
// the lines are new, top, middle and bottom, so above index 2 is 3+3 = 6 and above index 4 is
// 3+3+6+6 = 18.
TEST(LineStack, CountsTheCharactersAboveALine) {
    TLineStack stack = ThreeLines();
    EXPECT_EQ(stack.CharactersAbove(0), 0u);
    EXPECT_EQ(stack.CharactersAbove(1), 3u);
    EXPECT_EQ(stack.CharactersAbove(2), 3u);
    EXPECT_EQ(stack.CharactersAbove(3), 9u);
    stack.Replace(1, "middle");
    stack.PushTop("new");
    EXPECT_EQ(stack.CharactersAbove(2), 6u);
    EXPECT_EQ(stack.CharactersAbove(4), 18u);
}

// Changes to the copy do not reach the original, and the reverse holds too. The stack moved from
// is assigned to again and then holds the same lines as the stack moved into.
TEST(LineStack, ACopyGoesItsOwnWay) {
    TLineStack original = ThreeLines();
    TLineStack copy = original;
    copy.Replace(0, "changed");
    original.PushTop("new");
    EXPECT_EQ(Lines(original), (std::vector<std::string>{"new", "top", "", "bottom"}));
    EXPECT_EQ(Lines(copy), (std::vector<std::string>{"changed", "", "bottom"}));
    TLineStack moved = std::move(copy);
    EXPECT_EQ(Lines(moved), (std::vector<std::string>{"changed", "", "bottom"}));
    copy = moved;
    EXPECT_EQ(Lines(copy), Lines(moved));
}
