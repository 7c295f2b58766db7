#pragma once
// Where the program's windows go so that the user sees each of them whole, whatever monitors
// there are: the strip has no title bar and, mostly, no taskbar entry, so a strip left where
// no screen is cannot be got back by the user at all. The windows hand in the screens'
// usable rectangles and their own and apply what comes out.

#include <cstddef>
#include <cstdint>
#include <vector>

// A rectangle on the desktop: a screen's usable area or a window with its frame.
struct TScreenRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;

    // The first column and row past the rectangle; in 64 bits, since a stored place may hold
    // any number.
    std::int64_t Right() const { return std::int64_t{Left} + Width; }
    std::int64_t Bottom() const { return std::int64_t{Top} + Height; }
    bool Contains(const TScreenRect& other) const;

    bool operator==(const TScreenRect&) const = default;
};

// The screen that holds the largest part of `window`; where none holds any of it, the screen
// nearest to it (the first of equals). `screens` must not be empty.
std::size_t HoldingScreen(const std::vector<TScreenRect>& screens, const TScreenRect& window);

// `window` moved onto `screen` by the smallest move that puts it wholly there. A window wider
// than the screen is first narrowed to the screen's width, never below `minWidth`; what is
// still wider or taller than the screen keeps its left or top edge on the screen's, so its
// title and first controls show. The size is kept otherwise.
TScreenRect MovedOntoScreen(const TScreenRect& screen, TScreenRect window, int minWidth);

// A window that lies wholly on one of the screens stays where it is; any other goes onto its
// holding screen by the smallest move, as MovedOntoScreen.
TScreenRect KeptOnScreens(const std::vector<TScreenRect>& screens, const TScreenRect& window,
                          int minWidth);

// A window of `window`'s size attached `gap` pixels below `anchor`, left-aligned with it, or
// above it where the screen ends too soon below. Where it fits on neither side it goes to the
// side with more room and is made as high as that room, so it never covers the anchor.
TScreenRect AttachedBelowOrAbove(const TScreenRect& screen, const TScreenRect& anchor,
                                 TScreenRect window, int gap);
