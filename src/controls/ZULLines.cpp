/*
 * Draws a line figure over the whole control: any mix of the four sides, two diagonals and two
 * centre lines, with rounded or cut corners of one radius. Most setters store a value and repaint
 * only on a change; the corner set and the radius always repaint. Painting sets one pen, draws the
 * sides (leaving a gap of the radius at a side's end where the neighbouring side is also drawn and
 * the corner set asks for it), then, for a radius above 0, draws the arcs and cuts, then calls
 * OnPaint. A mouse release stores its position and button and reports them through OnExtClick.
 */
#include "controls/ZULLines.h"

#include "base/qt/QtBase.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

using namespace ZULCanvas;

TZULLines::TZULLines(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    resize(100, 1);
}

void TZULLines::SetLinFarbe(TColor value) {
    if (value != linFarbe_) {
        linFarbe_ = value;
        update();
    }
}

void TZULLines::SetLinDicke(int value) {
    // A thickness below 1 becomes 1, so the far-edge offsets in PaintSides stay inside the
    // control.
    value = std::max(value, 1);
    if (value != linDicke_) {
        linDicke_ = value;
        update();
    }
}

void TZULLines::SetLinStyle(TPenStyle value) {
    if (value != linStyle_) {
        linStyle_ = value;
        update();
    }
}

void TZULLines::SetLinien(ZULLinTSet value) {
    if (!(value == linien_)) {
        linien_ = value;
        update();
    }
}

void TZULLines::SetRundeEcken(ZULRoundCSet value) {
    if (value.Contains(trc_AllCorners)) {
        // All rounded corners leave no room for cut ones.
        value = {trc_TopLeft, trc_TopRight, trc_BottomLeft, trc_BottomRight, trc_AllCorners};
    }
    rundeEcken_ = value;
    update();
}

void TZULLines::SetEckRadius(int value) {
    // Clamped to the size at the time of the write.
    eckRadius_ = std::min({std::max(value, 0), height() / 2, width() / 2});
    update();
}

void TZULLines::mouseReleaseEvent(QMouseEvent* event) {
    // The position and button are kept in members as well as passed on; releases of any button are
    // reported.
    lastClickPos_ = event->position().toPoint();
    lastClickButton_ = event->button();
    if (OnExtClick) {
        OnExtClick(this, lastClickPos_.x(), lastClickPos_.y(), lastClickButton_);
    }
}

void TZULLines::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (linStyle_ == psDot) {
        // A true one-on, one-off dotted line in the line colour, also when disabled.
        QPen pen(ToQColor(linFarbe_), 0);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern({1, 1});
        p.setPen(pen);
    } else {
        // Other styles use the set thickness, and a disabled control draws in button-shadow grey.
        p.setPen(Pen(isEnabled() ? linFarbe_ : clBtnShadow, linDicke_, linStyle_));
    }
    p.setBrush(Qt::NoBrush);
    // Sides go first; the corner arcs and cuts then fill the gaps left at their ends.
    PaintSides(p);
    if (eckRadius_ > 0) {
        PaintCorners(p);
    }
    // OnPaint runs after the lines are drawn, while this painter is still active.
    if (OnPaint) {
        OnPaint(this);
    }
}

void TZULLines::PaintSides(QPainter& p) const {
    const int w = width();
    const int h = height();
    const int r = eckRadius_;
    const int d = linDicke_;
    const ZULRoundCSet& c = rundeEcken_;
    const bool topLeft =
        c.Contains(trc_TopLeft) || c.Contains(trc_AllCorners) || c.Contains(tec_TopLeft);
    const bool topRight =
        c.Contains(trc_TopRight) || c.Contains(trc_AllCorners) || c.Contains(tec_TopRight);
    const bool bottomLeft =
        c.Contains(trc_BottomLeft) || c.Contains(trc_AllCorners) || c.Contains(tec_BottomLeft);
    const bool bottomRight =
        c.Contains(trc_BottomRight) || c.Contains(trc_AllCorners) || c.Contains(tec_BottomRight);
    const bool left = linien_.Contains(ltlinks);
    const bool right = linien_.Contains(ltrechts);
    const bool top = linien_.Contains(ltoben);
    const bool bottom = linien_.Contains(ltunten);
    // A wide pen is centred on its line; one pixel in keeps it inside the control.
    const int inset = d > 1 ? 1 : 0;

    if (left) {
        // With the left and top sides drawn, a rounded top-left corner and radius 5, the left side
        // starts at y 5, leaving the top 5 pixels to the arc.
        Line(p, {inset, top && topLeft ? r : 0}, {inset, bottom && bottomLeft ? h - r : h});
    }
    if (right) {
        // Right and bottom sides sit d pixels in from the far edge, plus the inset; a 3-pixel pen
        // in a 100-wide control is centred on x 98.
        const int x = w - d + inset;
        Line(p, {x, top && topRight ? r : 0}, {x, bottom && bottomRight ? h - r : h});
    }
    if (top) {
        Line(p, {left && topLeft ? r : 0, inset}, {right && topRight ? w - r : w, inset});
    }
    if (bottom) {
        const int y = h - d + inset;
        Line(p, {left && bottomLeft ? r : 0, y}, {right && bottomRight ? w - r : w, y});
    }
    if (linien_.Contains(ltdiagli)) {
        Line(p, {0, 0}, {w, h});
    }
    if (linien_.Contains(ltdiagre)) {
        // The rising diagonal ends one pixel inside on both axes, while the falling one runs to
        // (w, h).
        Line(p, {0, h - 1}, {w - 1, 0});
    }
    if (linien_.Contains(ltMitteVertikal)) {
        Line(p, {w / 2, 0}, {w / 2, h - 1});
    }
    if (linien_.Contains(ltMitteHorizontal)) {
        Line(p, {0, h / 2}, {w - 1, h / 2});
    }
}

namespace {

// A counter-clockwise elliptic arc inside the box (x0, y0)-(x1, y1) (corners in any order,
// right and bottom exclusive) from the ray through `from` to the ray through `to`.
void Arc(QPainter& p, int x0, int y0, int x1, int y1, QPoint from, QPoint to) {
    // normalized() lets callers give the corners in any order, as the right-hand corners do.
    const QRectF box = QRectF(QPointF(x0, y0), QPointF(x1, y1)).normalized();
    // The width and height shrink by 1 to make the right and bottom edges exclusive.
    const QRectF drawn(box.left(), box.top(), box.width() - 1, box.height() - 1);
    const QPointF c = drawn.center();
    const auto angle = [&](QPoint pt) {
        // Screen y grows downwards, so it is negated to get the counter-clockwise angle in degrees
        // that drawArc expects.
        return std::atan2(-(pt.y() - c.y()), pt.x() - c.x()) * 180.0 / std::numbers::pi;
    };
    const double start = angle(from);
    double span = angle(to) - start;
    // The span is forced into (0, 360], so the arc always runs counter-clockwise from the start
    // ray; equal rays give a full ellipse.
    while (span <= 0) {
        span += 360;
    }
    // drawArc takes its angles in sixteenths of a degree.
    p.drawArc(drawn, static_cast<int>(std::lround(start * 16)),
              static_cast<int>(std::lround(span * 16)));
}

} // namespace

void TZULLines::PaintCorners(QPainter& p) const {
    const int w = width();
    const int h = height();
    const int r = eckRadius_;
    const ZULRoundCSet& c = rundeEcken_;
    const bool allRound = c.Contains(trc_AllCorners);
    if (allRound || c.Contains(trc_TopLeft)) {
        // Runs counter-clockwise from the top edge round to the left edge, inside the 2r by 2r box
        // at the corner.
        Arc(p, 0, 0, 2 * r, 2 * r, {r, 0}, {0, r + 1});
    }
    if (allRound || c.Contains(trc_TopRight)) {
        // Right-hand boxes are given right to left and normalised by Arc.
        Arc(p, w, 0, w - 2 * r, 2 * r, {w, r}, {w - r, 0});
    }
    if (allRound || c.Contains(trc_BottomLeft)) {
        Arc(p, 0, h - 2 * r, 2 * r, h, {0, h - r}, {r + 1, h});
    }
    if (allRound || c.Contains(trc_BottomRight)) {
        Arc(p, w - 2 * r, h - 2 * r, w, h, {w - r, h}, {w, h - r});
    }
    // Cut corners are straight lines across the corner at the same radius, drawn only when the
    // radius is above 0, like the arcs.
    const bool allCut = c.Contains(tec_AllCorners);
    if (allCut || c.Contains(tec_TopLeft)) {
        Line(p, {r, 0}, {0, r});
    }
    if (allCut || c.Contains(tec_TopRight)) {
        Line(p, {w - r, 0}, {w, r});
    }
    if (allCut || c.Contains(tec_BottomLeft)) {
        Line(p, {0, h - r}, {r, h});
    }
    if (allCut || c.Contains(tec_BottomRight)) {
        Line(p, {w, h - r}, {w - r, h});
    }
}
