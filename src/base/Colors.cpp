#include "Colors.h"

#include <array>

namespace {

// System colour index -> RGB, the default values of a Windows 10 desktop.
constexpr std::array<TColor, 31> kSystemColors = {
    RGBColor(200, 200, 200), //  0 scroll bar
    RGBColor(0, 0, 0),       //  1 desktop background
    RGBColor(153, 180, 209), //  2 active caption
    RGBColor(191, 205, 219), //  3 inactive caption
    RGBColor(240, 240, 240), //  4 menu
    RGBColor(255, 255, 255), //  5 window (clWindow)
    RGBColor(100, 100, 100), //  6 window frame (clWindowFrame)
    RGBColor(0, 0, 0),       //  7 menu text
    RGBColor(0, 0, 0),       //  8 window text (clWindowText)
    RGBColor(0, 0, 0),       //  9 caption text
    RGBColor(180, 180, 180), // 10 active border
    RGBColor(244, 247, 252), // 11 inactive border
    RGBColor(171, 171, 171), // 12 application workspace
    RGBColor(0, 120, 215),   // 13 highlight (clHighlight)
    RGBColor(255, 255, 255), // 14 highlight text
    RGBColor(240, 240, 240), // 15 button face (clBtnFace)
    RGBColor(160, 160, 160), // 16 button shadow (clBtnShadow)
    RGBColor(109, 109, 109), // 17 grey text (clGrayText)
    RGBColor(0, 0, 0),       // 18 button text (clBtnText)
    RGBColor(0, 0, 0),       // 19 inactive caption text
    RGBColor(255, 255, 255), // 20 button highlight (clBtnHighlight)
    RGBColor(105, 105, 105), // 21 3D dark shadow (cl3DDkShadow)
    RGBColor(227, 227, 227), // 22 3D light (cl3DLight)
    RGBColor(0, 0, 0),       // 23 tooltip text
    RGBColor(255, 255, 225), // 24 tooltip background
    RGBColor(0, 0, 0),       // 25 (unused index)
    RGBColor(0, 102, 204),   // 26 hot-tracked item
    RGBColor(185, 209, 234), // 27 active caption gradient
    RGBColor(215, 228, 242), // 28 inactive caption gradient
    RGBColor(0, 120, 215),   // 29 menu highlight
    RGBColor(240, 240, 240), // 30 menu bar
};

} // namespace

TColor ResolveColor(TColor c) {
    if (IsSystemColor(c)) {
        const TColor index = c & 0xFF;
        return index < kSystemColors.size() ? kSystemColors[index] : clBlack;
    }
    return c & 0x00FFFFFF;
}
