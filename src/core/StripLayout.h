#pragma once
// The strip's modes and what each makes of the window: its height, where the button row, its
// separator lines and the panels stand, and which panel shows.

// The panel below the button row.
enum class TStripPanel { None, Percent, FixedValue };

// The small window holds the input line alone, the big one adds the button row. The percent
// panel shows in the big window only; the fixed-value panel keeps its place when the window
// becomes small (its button stays down), where the short window cuts it off.
struct TStripMode {
    bool Big = true;
    TStripPanel Panel = TStripPanel::None;

    bool operator==(const TStripMode&) const = default;
};

struct TStripLayout {
    int Height = 0;       // of the whole window, frame included
    int ButtonRowTop = 0; // the tops of the button row, its separator lines and the panels,
    int LineTop = 0;      // in client coordinates
    int PanelTop = 0;
    bool PercentPanel = false; // which panel shows
    bool FixedValuePanel = false;

    bool operator==(const TStripLayout&) const = default;
};

// The layout for an input line `inputLineHeight` pixels high at `inputLineTop`.
TStripLayout StripLayoutFor(TStripMode mode, int inputLineTop, int inputLineHeight);

// The mode as the window can show it: a small window lets go of the percent panel.
TStripMode Shown(TStripMode mode);

// The mode the window's size button switches to: the big window becomes small and lets go
// of the percent panel; the small one becomes big with the panel it kept.
TStripMode SwitchedSize(TStripMode mode);
