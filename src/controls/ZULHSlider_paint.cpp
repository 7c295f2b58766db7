// Painting of TZULHSlider in both orientations.
#include "controls/ZULCanvas.h"
#include "controls/ZULHSlider.h"

#include <QPainter>
#include <cmath>

using namespace ZULCanvas;

namespace {

// The 3D edge of the box left..right × top..bottom (both ends included): the left and top
// sides in one colour, the right and bottom sides in the other.
void PaintEdge(QPainter& p, int left, int top, int right, int bottom, TColor leftTop,
               TColor rightBottom) {
    p.setPen(Pen(leftTop));
    Polyline(p, {{left, bottom}, {left, top}, {right, top}});
    p.setPen(Pen(rightBottom));
    // The second stroke ends at left − 1, one column beyond the box's left side.
    Polyline(p, {{right, top}, {right, bottom}, {left - 1, bottom}});
}

} // namespace

void TZULHSlider::paintEvent(QPaintEvent*) {
    QPainter p(this);
    Geometry g = TrackGeometry();
    if (orientation_ == trHorizontal) {
        // A horizontal slider narrower than the button, or less than 8 pixels high, is not painted
        // at all; vertical sliders have no such check.
        if (width() < g.buttonSize || height() < 8) {
            return;
        }
        if (flatStyle_) {
            // In the flat style, the rectangle grows by one pixel across the track: at the bottom
            // when horizontal, at the right when vertical.
            ++g.bottom;
        }
    } else if (flatStyle_) {
        ++g.right;
    }
    const bool enabled = isEnabled();
    // Disabled sliders use system colours instead of the background and border that were set.
    const TColor background = enabled ? backgroundColor_ : clBtnFace;
    const TColor border = enabled ? borderColor_ : clBtnShadow;
    if (flatStyle_) {
        Rectangle(p, g.left, g.top, g.right, g.bottom, background, border);
    } else {
        FillRect(p, g.left, g.top, g.right, g.bottom, background);
        PaintEdge(p, g.left, g.top, g.right, g.bottom, cl3DDkShadow, clBtnHighlight);
    }
    // The marker is drawn only strictly inside the range, so a marker at 0 or at MaxValue shows
    // nothing.
    if (showValueLine_ && valueLineAt_ >= 1 && valueLineAt_ < maxValue_) {
        const int at = static_cast<int>(
            std::nearbyint(static_cast<double>(valueLineAt_) / maxValue_ * g.length));
        p.setPen(Pen(border));
        if (orientation_ == trHorizontal) {
            Line(p, {at + g.left, 0}, {at + g.left, height()});
        } else {
            Line(p, {0, at + g.top}, {width(), at + g.top});
        }
    }
    if (orientation_ == trHorizontal) {
        PaintHorizontal(p, g);
    } else {
        PaintVertical(p, g);
    }
}

void TZULHSlider::PaintHorizontal(QPainter& p, const Geometry& g) {
    const bool enabled = isEnabled();
    const int pos = ButtonPosition(g);
    const TColor fill = enabled ? highlightColor_ : clBtnFace;
    const TColor background = enabled ? backgroundColor_ : clBtnFace;
    // The filled part is skipped when the button is at the start of the track, or when its colour
    // would equal the background.
    if (pos > g.left + 1 && fill != background) {
        FillRect(p, g.left + 1, g.top + 1, pos, g.bottom - 1, fill);
    }
    if (button_.width() >= 2) {
        const QImage& pic = enabled ? button_ : greyButton_;
        // The picture is centred on pos along the track and centred vertically in the widget; a
        // disabled slider shows the grey picture instead.
        p.drawImage(pos - g.buttonSize / 2, (height() - pic.height()) / 2, TransparentImage(pic));
        return;
    }
    // The drawn button spans pos − 4 to pos + 3, which is eight pixels. The mini size trims it to
    // the top and bottom of the track.
    const int left = pos - 4;
    const int right = pos + 3;
    const int top = buttonMiniSized_ ? 3 : 0;
    const int bottom = buttonMiniSized_ ? height() - 4 : height() - 1;
    FillRect(p, left, top, right, bottom, enabled ? buttonColor_ : clGray);
    PaintEdge(p, left, top, right, bottom, clBtnHighlight, clBtnShadow);
}

void TZULHSlider::PaintVertical(QPainter& p, const Geometry& g) {
    const bool enabled = isEnabled();
    const int pos = ButtonPosition(g);
    const TColor fill = enabled ? highlightColor_ : clBtnFace;
    const TColor background = enabled ? backgroundColor_ : clBtnFace;
    if (pos > g.top + 1 && fill != background) {
        FillRect(p, g.left + 1, g.top + 1, g.right - 1, pos, fill);
    }
    if (button_.width() >= 2) {
        const QImage& pic = enabled ? button_ : greyButton_;
        p.drawImage((width() - pic.width()) / 2, pos - pic.height() / 2, TransparentImage(pic));
        return;
    }
    const int top = pos - 4;
    const int bottom = pos + 3;
    // The vertical drawn button always spans the full width, so ButtonMiniSized has no effect
    // here.
    FillRect(p, 0, top, width() - 1, bottom, enabled ? buttonColor_ : clGray);
    PaintEdge(p, 0, top, width() - 1, bottom, clBtnHighlight, clBtnShadow);
}
