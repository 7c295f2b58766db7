/*
 * Applies the history list's rules to plain text, with no widget involved. PickHistoryLine turns a
 * chosen row back into input, HistoryDropDownCount and HistoryRowFontSize size the open list, and
 * LayoutHistoryRow splits a row for drawing. The picker and the layout both find the precision
 * note at the first '['.
 */
#include "core/History.h"

#include <algorithm>
#include <cmath>

namespace {

// The longest part of a line that a list row shows.
constexpr std::size_t MaxRowText = 255;

bool IsBlank(char c) {
    // Control bytes and the space are blank; bytes above 0x7F are not, because the unsigned cast
    // keeps them above ' '.
    return static_cast<unsigned char>(c) <= ' ';
}

AnsiString TrimBlanks(const AnsiString& text) {
    const auto first = std::find_if_not(text.begin(), text.end(), IsBlank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlank).base();
    return first < last ? AnsiString(first, last) : AnsiString();
}

} // namespace

PickedHistoryLine PickHistoryLine(const AnsiString& line) {
    PickedHistoryLine picked;
    AnsiString s = TrimBlanks(line);
    if (!s.empty()) {
        // Result lines start with '<' or '=', both above '9', while digits, signs and brackets lie
        // below.
        if (static_cast<unsigned char>(s[0]) > '9') {
            // The prefix ends with "= ": the result starts after the first '=' and one more
            // character.
            const std::size_t equals = s.find('=');
            // For "= 5 [eine Nachkommastelle]" the '=' is at 0, so two characters are erased; the
            // note step then cuts at the space before '[', leaving "5".
            s.erase(0, equals == AnsiString::npos ? 1 : equals + 2);
            picked.FromResult = true;
        }
        const std::size_t note = s.find('[');
        if (note != AnsiString::npos) {
            s.erase(note == 0 ? 0 : note - 1);
        }
    }
    if (!s.empty() && s[0] != HistorySeparator) {
        picked.Text = s;
    }
    return picked;
}

int HistoryDropDownCount(int screenHeight, int windowTop, int windowHeight, int itemHeight) {
    if (itemHeight <= 0) {
        return 1;
    }
    // A 1080-pixel screen, a window at top 0 with height 100 and items of 20 pixels give 49 rows;
    // a window reaching the bottom still gets one.
    return std::max(1, (screenHeight - windowTop - windowHeight) / itemHeight);
}

int HistoryRowFontSize(int inputPixelSize) {
    const int size = static_cast<int>(std::nearbyint(inputPixelSize * 0.75));
    return std::max(size, HistoryNoteFontSize);
}

HistoryRowLayout LayoutHistoryRow(const AnsiString& line) {
    const AnsiString s = line.substr(0, MaxRowText);
    HistoryRowLayout layout;
    if (s.empty()) {
        return layout;
    }
    if (s[0] == '<' || s[0] == '=') {
        layout.Kind = HistoryRowKind::Result;
        const std::size_t note = s.find('[');
        if (note == AnsiString::npos) {
            layout.Note = s;
        } else {
            // Both parts share the character in front of the '[' (normally a space).
            layout.Left = s.substr(0, note);
            layout.Note = s.substr(note == 0 ? 0 : note - 1);
        }
    } else if (s[0] == HistorySeparator) {
        layout.Kind = HistoryRowKind::Separator;
    } else {
        layout.Kind = HistoryRowKind::Expression;
        layout.Left = s;
    }
    return layout;
}
