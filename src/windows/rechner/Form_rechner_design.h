#pragma once
// What the main window's units share of its design: the frame width, the tags of the controls
// the mode switch moves, and how hint texts, written with Windows line ends, become tooltips.

#include <QString>

namespace rechner_design {

// The coloured frame around the client area, in pixels.
inline constexpr int kBorder = 3;

// What the mode switch moves below the input line, by the controls' tags: the button row,
// its separator lines and the two panels.
inline constexpr int kRowTag = 100;
inline constexpr int kLineTag = 101;
inline constexpr int kPanelTag = 200;

inline QString Hint(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace rechner_design
