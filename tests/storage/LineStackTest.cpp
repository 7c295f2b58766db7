#include "storage/LineStack.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const TLineStack& stack) {
    std::vector<std::string> lines;
    for (std::size_t index = 0; index < stack.Count(); ++index) {
        lines.emplace_back(stack.Line(index));
    }
    return lines;
}

// Three lines, "top" on top, pushed as the program does.
TLineStack ThreeLines() {
    TLineStack stack;
    stack.PushTop("bottom");
    stack.PushTop("");
    stack.PushTop("top");
    return stack;
}

} // namespace

TEST(LineStack, NewLinesGoOnTopAndEmptyLinesCount) {
    const TLineStack stack = ThreeLines();
    EXPECT_EQ(Lines(stack), (std::vector<std::string>{"top", "", "bottom"}));
    EXPECT_EQ(stack.Joined("\r\n"), "top\r\n\r\nbottom\r\n");
    EXPECT_EQ(TLineStack().Joined("\r\n"), "");
}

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
        {"remove the top", [](TLineStack& s) { s.Remove(0, 1); }, {"", "bottom"}},
        {"remove the lower two", [](TLineStack& s) { s.Remove(1, 2); }, {"top"}},
        {"remove nothing", [](TLineStack& s) { s.Remove(1, 0); }, {"top", "", "bottom"}},
        {"clear", [](TLineStack& s) { s.Clear(); }, {}},
    };
    for (const auto& c : cases) {
        TLineStack stack = ThreeLines();
        c.change(stack);
        EXPECT_EQ(Lines(stack), c.after) << c.what;
        stack.PushTop("new");
        EXPECT_EQ(stack.Line(0), "new") << c.what;
        EXPECT_EQ(stack.Count(), c.after.size() + 1) << c.what;
    }
}
