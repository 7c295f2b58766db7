/*
 * Derives the strip window's height and the tops of its rows from its mode; Shown and SwitchedSize
 * keep the percent panel out of the small window.
 */
#include "StripLayout.h"

namespace {

constexpr int kFrame = 3;            // the coloured frame on every side
constexpr int kButtonRowHeight = 26; // the function buttons
constexpr int kPercentPanelHeight = 55;
constexpr int kFixedValuePanelHeight = 32;

} // namespace

TStripLayout StripLayoutFor(TStripMode mode, int inputLineTop, int inputLineHeight) {
    TStripLayout layout;
    layout.PercentPanel = mode.Panel == TStripPanel::Percent;
    layout.FixedValuePanel = mode.Panel == TStripPanel::FixedValue;
    layout.Height = 2 * kFrame + inputLineHeight + 2;
    if (mode.Big) {
        layout.Height += kButtonRowHeight + 4;
    }
    if (layout.PercentPanel) {
        layout.Height += kPercentPanelHeight;
    }
    if (layout.FixedValuePanel) {
        layout.Height += kFixedValuePanelHeight;
    }
    const int below = inputLineTop + inputLineHeight;
    layout.ButtonRowTop = below + 2;
    layout.LineTop = below + 4;
    layout.PanelTop = below + kButtonRowHeight + 5;
    return layout;
}

TStripMode Shown(TStripMode mode) {
    if (!mode.Big && mode.Panel == TStripPanel::Percent) {
        mode.Panel = TStripPanel::None;
    }
    return mode;
}

TStripMode SwitchedSize(TStripMode mode) {
    return Shown({!mode.Big, mode.Panel});
}
