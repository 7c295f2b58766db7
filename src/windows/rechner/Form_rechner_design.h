#pragma once
// What the main window's units share of its design: the frame width and how hint texts, written
// with Windows line ends, become tooltips.

#include <QString>

namespace rechner_design {

// The coloured frame around the client area, in pixels.
inline constexpr int kBorder = 3;

inline QString Hint(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace rechner_design
