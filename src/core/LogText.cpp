/*
 * Cuts a log line's precision note off and splits log text into lines at each '\n'.
 */
#include "LogText.h"

#include <algorithm>

AnsiString StripPrecisionNote(const AnsiString& line) {
    return line.substr(0, line.find(" ["));
}

std::vector<AnsiString> SplitLogText(const AnsiString& text) {
    std::vector<AnsiString> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        // find gives npos for a last line without a break; clamping it to the text's end still
        // takes that line.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}
