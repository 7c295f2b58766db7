#pragma once
// The choices of the info window's preferences, as one value that the settings file, the
// main window, the info window and the calculator rules share. A new preference is added
// here, to the settings file's list of values when it is stored, and to the control that
// shows it.

// The initial values are those of the window's creation and of a first start.
struct TPreferences {
    // Both windows turn translucent with TransparencyAlpha (0 invisible, 255 opaque) while
    // another program is active. The alpha is not stored: every run starts with 150.
    bool UseTransparency = true;
    int TransparencyAlpha = 150;
    bool ShowInTaskbar = false;
    // After a calculation: the result (with its formula, if asked) goes to the clipboard,
    // the caret stands behind the result instead of selecting it, and the decimals are
    // padded with zeros to the chosen number of places.
    bool CopyResultToClipboard = true;
    bool CopyWithFormula = true;
    bool NoSelectAfterCalc = false;
    bool PadDecimalsWithZeros = true;

    bool operator==(const TPreferences&) const = default;
};
