#pragma once
// What the main window's units and its panels share of its design: the frame width, the tags
// of the controls the mode switch moves, how hint texts, written with Windows line ends,
// become tooltips, and the look of its buttons and spin controls.

#include "base/Colors.h"
#include "controls/ZULPicture.h"

#include <QString>

class QRect;
class QWidget;
class TSpezialSpin;
class TZULButton;

namespace rechner_design {

// The coloured frame around the client area, in pixels.
inline constexpr int kBorder = 3;

// What the mode switch moves below the input line, by the controls' tags: the button row,
// its separator lines and the two panels.
inline constexpr int kRowTag = 100;
inline constexpr int kLineTag = 101;
inline constexpr int kPanelTag = 200;

// Timer2: how often at most the strip is put back on top of the other always-on-top
// windows while another program is active, in milliseconds.
inline constexpr int kKeepOnTopInterval = 500;

// How long a hint stays, in milliseconds.
inline constexpr int kHintTime = 5000;

inline QString Hint(const char* text) {
    return QString::fromUtf8(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// One of the window's pictures, by its name.
TZULPicture Glyph(const char* name);

// A button of the window: the picture alone (the glyph of that name), always in colour, no
// margin (a caption, where there is one, only records state).
TZULButton* NewButton(QWidget* parent, const char* glyph, const QRect& place);

// The look both spin controls share: centred text, a one-pixel grey frame, black arrows.
void ApplySpinDesign(TSpezialSpin* spin, TColor colour);

// Names a spin control for a screen reader, and its editor too, which has the keyboard while
// the user types into it.
void NameSpin(TSpezialSpin* spin, const QString& name);

} // namespace rechner_design
