/*
 * Paints the background, then the outer lines along the widget's edge, then, when BorderWidth is
 * at least 1, the inner lines one pixel less than BorderWidth in. Each setter stores its value and
 * schedules a repaint. BorderWidth also sets equal contents margins, so laid-out children stay
 * inside the inset. Entering and leaving are reported through OnMouseEnter and OnMouseLeave after
 * the base handling.
 */
#include "controls/ZULBevelPanel.h"

#include <QPainter>
#include <algorithm>

using namespace ZULCanvas;

TZULBevelPanel::TZULBevelPanel(QWidget* parent) : QWidget(parent) {
    resize(185, 41);
}

void TZULBevelPanel::SetInnerBorders(TBPBorders value) {
    innerBorders_ = value;
    update();
}

void TZULBevelPanel::SetInnerPenStyle(TPenStyle value) {
    innerPenStyle_ = value;
    update();
}

void TZULBevelPanel::SetInnerBorderColor(TColor value) {
    innerBorderColor_ = value;
    update();
}

void TZULBevelPanel::SetOuterBorders(TBPBorders value) {
    outerBorders_ = value;
    update();
}

void TZULBevelPanel::SetOuterPenStyle(TPenStyle value) {
    outerPenStyle_ = value;
    update();
}

void TZULBevelPanel::SetBorderColor(TColor value) {
    borderColor_ = value;
    update();
}

void TZULBevelPanel::SetColor(TColor value) {
    color_ = value;
    update();
}

void TZULBevelPanel::SetBorderWidth(int value) {
    // Negative widths become 0.
    borderWidth_ = std::max(value, 0);
    setContentsMargins(borderWidth_, borderWidth_, borderWidth_, borderWidth_);
    update();
}

void TZULBevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    FillRect(p, 0, 0, w, h, color_);
    p.setBrush(Qt::NoBrush);
    p.setPen(Pen(borderColor_, 1, outerPenStyle_));
    EdgeLines(p, w, h, outerBorders_.Contains(bp_Left), outerBorders_.Contains(bp_top),
              outerBorders_.Contains(bp_right), outerBorders_.Contains(bp_bottom));
    const int b = borderWidth_;
    // At width 0 no inner line is drawn, whatever InnerBorders holds.
    if (b < 1) {
        return;
    }
    // For example, with w 100, h 40 and b 3: o = 2, d = 37 and r = 98. The left line runs at x 2,
    // the top line at y 2 from x 2 to 98, the right line at x 97, and the bottom line at y 37 from
    // x 97 to 1.
    const int o = b - 1;
    const int d = h - b;
    const int r = w - o;
    p.setPen(Pen(innerBorderColor_, 1, innerPenStyle_));
    if (innerBorders_.Contains(bp_Left)) {
        Line(p, {o, d}, {o, o});
    }
    if (innerBorders_.Contains(bp_top)) {
        Line(p, {o, o}, {r, o});
    }
    if (innerBorders_.Contains(bp_right)) {
        Line(p, {r - 1, d}, {r - 1, o});
    }
    if (innerBorders_.Contains(bp_bottom)) {
        Line(p, {r - 1, d}, {o - 1, d});
    }
}

void TZULBevelPanel::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (OnMouseEnter) {
        OnMouseEnter(this);
    }
}

void TZULBevelPanel::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (OnMouseLeave) {
        OnMouseLeave(this);
    }
}
