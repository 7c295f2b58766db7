// Painting of TZULButton: layout of glyph and caption, the visual states and the edges.
#include "base/qt/QtBase.h"
#include "controls/ZULButton.h"
#include "controls/ZULCanvas.h"

#include <QFontMetrics>
#include <QPainter>

using namespace ZULCanvas;

// Returns the glyph's top-left (gx, gy) and the caption's anchor (tx, ty). tx is the caption's
// horizontal centre unless leftAligned is set, in which case it is the caption's left edge; ty is
// the caption's top.
TZULButton::Layout TZULButton::ComputeLayout() const {
    const QFontMetrics fm(font());
    const int W = width();
    const int H = height();
    const int M = margin_;
    const int tw = fm.horizontalAdvance(caption_);
    // An empty caption takes no room, so a glyph whose caption would sit above or below it
    // stays in the middle of the button.
    const int th = caption_.isEmpty() ? 0 : fm.height();
    const int hw = tw / 2;
    const int gw = glyph_.width();
    const int gh = glyph_.height();
    // A null glyph or one exactly one pixel wide does not take part in the left and right
    // arrangements.
    const bool usable = !glyph_.isNull() && gw != 1;
    Layout l;
    switch (captionPosition_) {
    case tp_none:
        l.gx = (W - gw) / 2;
        l.gy = (H - gh) / 2;
        break;
    case tp_left:
        l.ty = (H - th) / 2;
        if (usable) {
            // The caption-plus-margin-plus-glyph group is centred, with the caption on the left.
            // With W=100, tw=40, M=4 and gw=16, the offset is 20, so tx=40 (text covers 20..60)
            // and gx=64 (glyph covers 64..80).
            l.tx = (W - tw - M - gw) / 2 + hw;
            l.gx = l.tx + hw + M;
            l.gy = (H - gh) / 2;
        } else {
            // Without a glyph the caption's left edge sits at the margin.
            l.tx = tw / 2 + M;
        }
        break;
    case tp_right:
        l.ty = (H - th) / 2;
        if (usable) {
            // This mirrors tp_left. With the same numbers, tx=60 (text covers 40..80) and gx=20.
            l.tx = W - (W - tw - M - gw) / 2 - hw;
            l.gx = l.tx - hw - M - gw;
            l.gy = (H - gh) / 2;
        } else {
            l.tx = W - tw / 2 - M;
        }
        break;
    case tp_bottom:
        l.tx = W / 2;
        // The glyph, margin and caption are centred vertically with the caption below. With H=60,
        // th=16, M=4 and gh=16, ty=32 and gy=12.
        l.ty = H - (H - th - M - gh) / 2 - th;
        l.gx = (W - gw) / 2;
        l.gy = l.ty - M - gh;
        break;
    case tp_top:
        l.tx = W / 2;
        l.ty = (H - th - M - gh) / 2;
        l.gx = (W - gw) / 2;
        l.gy = l.ty + th + M;
        break;
    case tp_center:
        l.tx = W / 2;
        l.ty = (H - th) / 2;
        l.gx = (W - gw) / 2;
        l.gy = (H - gh) / 2;
        break;
    // The glyph sits at the left margin and the caption starts one margin after it. tp_Strikt_R
    // puts the glyph at the right margin and ends the caption one margin before it.
    case tp_Strikt_L:
        l.leftAligned = true;
        l.gx = M;
        l.gy = (H - gh) / 2;
        l.tx = l.gx + gw + M;
        l.ty = (H - th) / 2;
        break;
    case tp_Strikt_R:
        l.leftAligned = true;
        l.gx = W - M - gw;
        l.gy = (H - gh) / 2;
        l.tx = l.gx - M - tw;
        l.ty = (H - th) / 2;
        break;
    }
    return l;
}

// Painting order is background, then the state-specific content, then the simple border. The
// simple border is drawn only while the button is neither down nor hovered, because in those
// states DrawEdges may draw the frame.
void TZULButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const Layout layout = ComputeLayout();
    const int W = width();
    const int H = height();
    if (showBackgroundColor_ && colorBackground_ != clNone) {
        if (edgestyle_ == bs_circle) {
            Ellipse(painter, rect(), ToQColor(colorBackground_), clNone);
        } else {
            FillRect(painter, 0, 0, W, H, colorBackground_);
        }
    }
    if (isEnabled()) {
        PaintEnabled(painter, layout);
    } else {
        PaintDisabled(painter, layout);
    }
    if (showAllwaysSimpleBorder_ && !down_ && !hover_) {
        // A disabled button's simple border uses the system 3D light colour.
        const TColor color = isEnabled() ? colorAllwaysBorder_ : cl3DLight;
        if (edgestyle_ == bs_circle) {
            Ellipse(painter, rect(), Qt::NoBrush, color);
        } else {
            FrameRect(painter, 0, 0, W, H, color);
        }
    }
}

void TZULButton::PaintEnabled(QPainter& painter, const Layout& layout) {
    // Architectural edges lie three pixels inside, so the fills shrink to match.
    const QRect r = edgestyle_ == bs_architectural ? rect().adjusted(3, 3, -3, -3) : rect();
    const bool circle = edgestyle_ == bs_circle;
    const bool hollow = edgestyle_ == bs_rectHollow;
    const bool wideGlyph = glyph_.width() >= 2;
    // While hovered, a held button shows the pressed fill; otherwise the highlight colour fills
    // it. The hollow style never fills.
    if (hover_) {
        if (held_) {
            if (!hollow) {
                FillDown(painter, r, circle);
            }
        } else if (colorHighlight_ != clNone && !hollow) {
            if (circle) {
                Ellipse(painter, r, ToQColor(colorHighlight_), clNone);
            } else {
                painter.fillRect(r, ToQColor(colorHighlight_));
            }
        }
        // With simpleAnimation, the glyph and caption drop one pixel while hovered and not down.
        // Without a wide glyph the caption does not move either.
        int d = simpleAnimation_ && !down_ ? 1 : 0;
        if (wideGlyph) {
            Colour().Draw(painter, layout.gx, layout.gy + d);
        } else {
            d = 0;
        }
        DrawCaption(painter, layout, colorHighlightText_, 0, d);
        // Edges look raised only while hovered and neither down nor held.
        DrawEdges(painter, !down_ && !held_);
    } else if (down_) {
        FillDown(painter, r, false);
        if (wideGlyph) {
            Colour().Draw(painter, layout.gx, layout.gy);
        }
        DrawCaption(painter, layout, colorButtonDownText_, 0, 0);
        DrawEdges(painter, false);
    } else {
        // An idle button gets no fill and no edges; its glyph is grey unless showAllwaysColor_ is
        // set.
        if (wideGlyph) {
            (showAllwaysColor_ ? Colour() : Grey()).Draw(painter, layout.gx, layout.gy);
        }
        DrawCaption(painter, layout, fontColor_, 0, 0);
    }
}

void TZULButton::PaintDisabled(QPainter& painter, const Layout& layout) {
    if (down_) {
        // A pressed disabled button keeps its pressed fill and its sunken edges.
        FillDown(painter, rect(), edgestyle_ == bs_circle);
    }
    Faded().Draw(painter, layout.gx, layout.gy);
    // The caption is drawn white one pixel down and right, then grey on top, which gives an
    // engraved look.
    DrawCaption(painter, layout, clWhite, 1, 1);
    DrawCaption(painter, layout, clGrayText, 0, 0);
    if (down_) {
        DrawEdges(painter, false);
    }
}

// An explicit down colour wins. Otherwise an ellipse is filled with the pattern brush and a
// rectangle is tiled with PressedPattern.
void TZULButton::FillDown(QPainter& painter, const QRect& r, bool ellipse) const {
    if (colorDownBackGround_ != clNone) {
        if (ellipse) {
            Ellipse(painter, r, ToQColor(colorDownBackGround_), clNone);
        } else {
            painter.fillRect(r, ToQColor(colorDownBackGround_));
        }
        return;
    }
    if (ellipse) {
        Ellipse(painter, r, QBrush(PatternBrushImage()), clNone);
        return;
    }
    // The pattern lies at the button's own coordinates; a button larger than the pattern
    // sees it repeated.
    const QImage& pattern = PressedPattern();
    painter.save();
    painter.setClipRect(r, Qt::IntersectClip);
    // Tiling starts at r's origin rounded down to a multiple of the pattern size. For example,
    // r.left()=3 with an 8-pixel pattern starts at x=0, and the clip hides the overhang.
    for (int y = r.top() / pattern.height() * pattern.height(); y <= r.bottom();
         y += pattern.height()) {
        for (int x = r.left() / pattern.width() * pattern.width(); x <= r.right();
             x += pattern.width()) {
            painter.drawImage(x, y, pattern);
        }
    }
    painter.restore();
}

void TZULButton::DrawCaption(QPainter& painter, const Layout& layout, TColor color, int dx,
                             int dy) const {
    if (captionPosition_ == tp_none) {
        return;
    }
    // A centred caption is shifted left by half its width from tx.
    const int left = layout.leftAligned ? layout.tx : layout.tx - TextWidth(font(), caption_) / 2;
    TextOut(painter, left + dx, layout.ty + dy, caption_, color);
}

void TZULButton::DrawEdges(QPainter& painter, bool raised) const {
    const int W = width();
    const int H = height();
    const bool enabled = isEnabled();
    // A raised frame has a light top-left and a shadowed bottom-right, a sunken one the reverse;
    // both halves are cl3DLight when disabled.
    const TColor first = !enabled ? cl3DLight : raised ? colorEdgeLight_ : colorEdgeShadow_;
    const TColor second = !enabled ? cl3DLight : raised ? colorEdgeShadow_ : colorEdgeLight_;
    switch (edgestyle_) {
    case bs_rectangle:
        painter.setPen(Pen(first));
        // Each chain leaves out its end point, so the shared corners (W-1,0) and (0,H-1) are each
        // drawn once, by the chain that starts there.
        Polyline(painter, {{0, H - 1}, {0, 0}, {W - 1, 0}});
        painter.setPen(Pen(second));
        Polyline(painter, {{W - 1, 0}, {W - 1, H - 1}, {0, H - 1}});
        DrawInnerFrame(painter, 1);
        break;
    case bs_breakedrect:
        painter.setPen(Pen(first));
        // The four corners are cut diagonally by two pixels.
        Polyline(painter, {{2, H - 1}, {0, H - 3}, {0, 2}, {2, 0}, {W - 3, 0}});
        painter.setPen(Pen(second));
        Polyline(painter, {{W - 3, 0}, {W - 1, 2}, {W - 1, H - 3}, {W - 3, H - 1}, {2, H - 1}});
        break;
    case bs_architectural:
        // A raised enabled architectural button gets two grey shadow lines along its bottom and
        // right, inside and at the widget's edge.
        if (raised && enabled) {
            painter.setPen(Pen(RGBColor(128, 128, 128)));
            Polyline(painter, {{4, H - 2}, {W - 2, H - 2}, {W - 2, 4}});
            painter.setPen(Pen(RGBColor(188, 188, 188)));
            Polyline(painter, {{5, H - 1}, {W - 1, H - 1}, {W - 1, 5}});
        }
        painter.setPen(Pen(first));
        // These lines overshoot the widget by one pixel so that, with the end point left out, each
        // still spans its whole side; the lines cross near the corners.
        Line(painter, {2, H}, {2, -1});
        Line(painter, {0, 2}, {W + 1, 2});
        painter.setPen(Pen(second));
        Line(painter, {W - 3, 0}, {W - 3, H});
        Line(painter, {W, H - 3}, {-1, H - 3});
        DrawInnerFrame(painter, 3);
        break;
    case bs_circle:
        // For circles only the outline colour marks the raised state.
        Ellipse(painter, rect(), Qt::NoBrush, raised && enabled ? colorAllwaysBorder_ : cl3DLight);
        break;
    case bs_none:
        break;
    case bs_rectHollow: {
        // The hollow style uses one colour all round: colorBorderMouseIn_ when raised,
        // colorAllwaysBorder_ otherwise.
        const TColor c = !enabled ? cl3DLight : raised ? colorBorderMouseIn_ : colorAllwaysBorder_;
        painter.setPen(Pen(c));
        Polyline(painter, {{0, H - 1}, {0, 0}, {W - 1, 0}});
        Polyline(painter, {{W - 1, 0}, {W - 1, H - 1}, {0, H - 1}});
        DrawInnerFrame(painter, 1);
        break;
    }
    }
}

void TZULButton::DrawInnerFrame(QPainter& painter, int k) const {
    if (!spezialFrame_) {
        return;
    }
    // The frame lies k pixels inside. With W=20 and k=1 it takes columns 1 and 18; the closing
    // point repeats the start, so every corner is drawn.
    const int r = width() - 1 - k;
    const int b = height() - 1 - k;
    painter.setPen(Pen(colorSpezialFrame_));
    Polyline(painter, {{k, k}, {r, k}, {r, b}, {k, b}, {k, k}});
}
