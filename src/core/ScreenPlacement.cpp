/*
 * Keeps windows visible on a set of usable screen rectangles. KeptOnScreens leaves alone a window
 * that some screen wholly contains. Otherwise HoldingScreen picks the screen sharing the most area
 * with it, or the nearest one, and MovedOntoScreen narrows the window and clamps each axis there
 * through MovedInto. AttachedBelowOrAbove places a window beside an anchor on its own. Span ends
 * are computed in 64 bits, so stored coordinates cannot overflow the sums.
 */
#include "core/ScreenPlacement.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// The length two spans share, 0 where they do not meet.
std::int64_t Shared(std::int64_t from1, std::int64_t to1, std::int64_t from2, std::int64_t to2) {
    return std::max<std::int64_t>(0, std::min(to1, to2) - std::max(from1, from2));
}

// How far the spans lie apart, 0 where they meet.
double Apart(std::int64_t from1, std::int64_t to1, std::int64_t from2, std::int64_t to2) {
    return static_cast<double>(std::max<std::int64_t>({0, from2 - to1, from1 - to2}));
}

// The start of a span of `length` moved by the least amount into [from, to); a span longer
// than that keeps its start at `from`. The result lies between `from` and the old start.
int MovedInto(int start, int length, int from, std::int64_t to) {
    // Example: start 1900, length 200 in [0, 1920) gives max(0, min(1900, 1720)) = 1720; length
    // 2000 gives max(0, -80) = 0.
    return static_cast<int>(
        std::max<std::int64_t>(from, std::min<std::int64_t>(start, to - length)));
}

} // namespace

bool TScreenRect::Contains(const TScreenRect& other) const {
    return other.Left >= Left && other.Top >= Top && other.Right() <= Right() &&
           other.Bottom() <= Bottom();
}

std::size_t HoldingScreen(const std::vector<TScreenRect>& screens, const TScreenRect& window) {
    std::size_t best = 0;
    std::int64_t bestArea = -1;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        const TScreenRect& s = screens[i];
        const std::int64_t area = Shared(s.Left, s.Right(), window.Left, window.Right()) *
                                  Shared(s.Top, s.Bottom(), window.Top, window.Bottom());
        const double dx = Apart(s.Left, s.Right(), window.Left, window.Right());
        const double dy = Apart(s.Top, s.Bottom(), window.Top, window.Bottom());
        const double distance = dx * dx + dy * dy;
        // Any positive area beats any distance, and distance decides only among screens sharing
        // nothing. The strict '<' keeps the first of equals. Starting bestArea at -1 makes screen
        // 0 the pick even when its area is zero.
        if (area > bestArea || (area == 0 && bestArea == 0 && distance < bestDistance)) {
            best = i;
            bestArea = area;
            bestDistance = distance;
        }
    }
    return best;
}

TScreenRect MovedOntoScreen(const TScreenRect& screen, TScreenRect window, int minWidth) {
    if (window.Width > screen.Width) {
        // The window is narrowed only when it is wider than the screen. minWidth can still leave
        // it wider, and MovedInto then pins its left edge to the screen's.
        window.Width = std::max(screen.Width, minWidth);
    }
    window.Left = MovedInto(window.Left, window.Width, screen.Left, screen.Right());
    window.Top = MovedInto(window.Top, window.Height, screen.Top, screen.Bottom());
    return window;
}

TScreenRect KeptOnScreens(const std::vector<TScreenRect>& screens, const TScreenRect& window,
                          int minWidth) {
    // An empty list leaves nothing to clamp to, and HoldingScreen needs at least one screen.
    if (screens.empty() || std::any_of(screens.begin(), screens.end(),
                                       [&](const TScreenRect& s) { return s.Contains(window); })) {
        return window;
    }
    return MovedOntoScreen(screens[HoldingScreen(screens, window)], window, minWidth);
}

TScreenRect AttachedBelowOrAbove(const TScreenRect& screen, const TScreenRect& anchor,
                                 TScreenRect window, int gap) {
    window.Left = anchor.Left;
    const int below = static_cast<int>(anchor.Bottom()) + gap;
    const int above = anchor.Top - gap;
    // Below is preferred, and above is tried only when below does not fit. Where neither fits, the
    // roomier side wins, with ties going below, and the height shrinks to that room.
    if (below + window.Height <= screen.Bottom()) {
        window.Top = below;
    } else if (above - window.Height >= screen.Top) {
        window.Top = above - window.Height;
    } else if (screen.Bottom() - below >= above - screen.Top) {
        window.Top = below;
        window.Height = static_cast<int>(screen.Bottom()) - below;
    } else {
        window.Height = above - screen.Top;
        window.Top = screen.Top;
    }
    return window;
}
