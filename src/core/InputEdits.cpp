/*
 * Computes the new text and caret of each input-line edit as plain values for the caller to apply.
 * Every position goes through Clamp first, so a caret outside the text acts as the nearest end
 * instead of sending substr out of range.
 */
#include "core/InputEdits.h"

#include "engine/ZULEval.h"

#include <algorithm>
#include <numbers>

namespace {

constexpr std::size_t kMaxTail = 255;

// The caret kept inside the text.
std::size_t Clamp(const AnsiString& text, int position) {
    return static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(text.size())));
}

} // namespace

InputEdit InsertPi(const AnsiString& text, int caret) {
    const std::size_t c = Clamp(text, caret);
    const AnsiString result = text.substr(0, c) + GeneralNumberText(std::numbers::pi_v<Extended>) +
                              text.substr(c, kMaxTail);
    return {result, static_cast<int>(result.size())};
}

InputEdit InsertAtCaret(const AnsiString& text, int caret, const AnsiString& inserted) {
    const std::size_t c = Clamp(text, caret);
    return {text.substr(0, c) + inserted + text.substr(c), static_cast<int>(c + inserted.size())};
}

InputEdit EncloseSelection(const AnsiString& text, int start, int length) {
    const std::size_t a = Clamp(text, start);
    // For text "1+2*3", start 2 and length 9, b is cut to 3, giving "1+(2*3)" with the caret at 7;
    // a negative length encloses nothing, giving "()".
    const std::size_t b = std::min(static_cast<std::size_t>(std::max(length, 0)), text.size() - a);
    return {text.substr(0, a) + "(" + text.substr(a, b) + ")" + text.substr(a + b, kMaxTail),
            static_cast<int>(a + b + 2)};
}

InputEdit AppendBrackets(const AnsiString& text, int caret) {
    return {text + "()", static_cast<int>(Clamp(text, caret)) + 1};
}

AnsiString PastedLine(const AnsiString& text) {
    static constexpr const char* kAround = "\t\r\n";
    const std::size_t first = text.find_first_not_of(kAround);
    if (first == AnsiString::npos) {
        return {};
    }
    const std::size_t lineEnd = std::min(text.find_first_of("\r\n", first), text.size());
    // Searches back from the line's last character. It stops at first at the latest, because that
    // character is neither a tab nor a line break, and lineEnd lies past first, so lineEnd - 1
    // cannot wrap.
    const std::size_t last = text.find_last_not_of(kAround, lineEnd - 1);
    return text.substr(first, last + 1 - first);
}
