// Layout and painting of TSpezialSpin.
#include "controls/SpezialSpin.h"
#include "controls/ZULCanvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace ZULCanvas;

namespace {

// The arrow glyphs are filled triangles in a square cell as high as the font size; the
// triangle is about 7/12 of the cell wide (an odd count of pixels) and half as high.
struct ArrowGlyph {
    // cell is the side of the square cell in pixels, base the triangle's width and height its
    // height.
    int cell;
    int base;
    int height;
};

// The point size becomes pixels at 96 per 72 and is rounded, and OR 1 makes the base odd. For
// example, 9 points gives cell 12, base 12*7/12 = 7, 7|1 = 7, and height 4; 8 points gives 10.67,
// rounded to 11, then base 6|1 = 7 and height 4.
ArrowGlyph MakeArrowGlyph(int points) {
    const int cell = static_cast<int>(std::lround(points * 96.0 / 72.0));
    const int base = (cell * 7 / 12) | 1;
    return {cell, base, (base + 1) / 2};
}

// Centres the triangle in the cell. With cell 12, base 7 and height 4, the triangle's box starts 2
// pixels right of x and 4 pixels below y.
void DrawArrow(QPainter& painter, const ArrowGlyph& g, int x, int y, bool up, TColor color) {
    Arrow(painter, x + (g.cell - g.base) / 2, y + (g.cell - g.height) / 2, g.base, up, color);
}

} // namespace

// x0_ and x1_ bound the box between the before and after text areas, each textSpacing_ away. S is
// both the arrow column's width and the editor's height: at least 16, or the font's pixel height
// taken as a positive value. The editor is centred vertically but never starts above the border.
// Its width leaves room for both borders, the arrow column and 8 pixels, and never goes below 0.
// The buttons split the height at H/2. With H = 21 and B = 2, the up button covers rows 2..9 and
// the down button rows 10..18.
void TSpezialSpin::DoLayout() {
    const int W = width();
    const int H = height();
    const int B = borderWidth_;
    const int S = std::max(16, std::abs(FontPixelHeight(font())));
    x0_ = widthBefore_ + textSpacing_;
    x1_ = W - textSpacing_ - widthAfter_;
    const int boxWidth = x1_ - x0_;
    editor_->setFont(font());
    editor_->setGeometry(x0_ + B + 2, std::max((H - S) / 2, B) + marginTop_,
                         std::max(0, boxWidth - 2 * B - S - 8), S);
    const int R = x1_ - B - 1;
    upRect_ = QRect(R - S, B, S, H / 2 - B);
    downRect_ = QRect(R - S, H / 2, S, H - B - H / 2);
    // The interior runs from inside the left border to one pixel short of the arrow column.
    interiorRect_ = QRect(x0_ + B, B, R - S - 1 - (x0_ + B), H - 2 * B);
}

void TSpezialSpin::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const int W = width();
    const int H = height();
    const int X0 = x0_;
    const int X1 = x1_;
    // With parentColor_ set, the widget's background stays as the parent left it. Only the
    // interior is always painted white.
    if (!parentColor_) {
        FillRect(painter, 0, 0, W, H, color_);
    }
    painter.fillRect(interiorRect_, Qt::white);
    // Width 1 is a one-colour frame, grey while disabled. Width 2 is a two-pixel sunken frame with
    // dark lines top-left and light lines bottom-right. Any other width draws no frame.
    if (borderWidth_ == 1) {
        const TColor c = isEnabled() ? borderColWidth1_ : clBtnShadow;
        painter.setPen(Pen(c));
        Polyline(painter, {{X0, H}, {X0, 0}, {X1, 0}});
        Polyline(painter, {{X0 + 1, H - 1}, {X1 - 1, H - 1}, {X1 - 1, 0}});
    } else if (borderWidth_ == 2) {
        painter.setPen(Pen(clBtnShadow));
        Polyline(painter, {{X0, H}, {X0, 0}, {X1, 0}});
        painter.setPen(Pen(cl3DDkShadow));
        Polyline(painter, {{X0 + 1, H}, {X0 + 1, 1}, {X1, 1}});
        painter.setPen(Pen(clBtnHighlight));
        Polyline(painter, {{X0 + 1, H - 1}, {X1 - 1, H - 1}, {X1 - 1, 0}});
        painter.setPen(Pen(clBtnFace));
        Polyline(painter, {{X0 + 2, H - 2}, {X1 - 2, H - 2}, {X1 - 2, 1}});
    }
    PaintArrowButton(painter, upRect_, upPressed_, true);
    PaintArrowButton(painter, downRect_, downPressed_, false);
    // Texts come last, so they are painted over everything else.
    PaintTexts(painter);
}

// Rt and Bt lie one past the button's right and bottom edges.
void TSpezialSpin::PaintArrowButton(QPainter& painter, const QRect& r, bool pressed,
                                    bool up) const {
    const int L = r.left();
    const int T = r.top();
    const int Rt = L + r.width();
    const int Bt = T + r.height();
    // At width 1 the button's face and frame ignore the pressed state; only the arrow's shift
    // shows it.
    if (borderWidth_ == 1) {
        FillRect(painter, L, T, Rt + 1, Bt, clBtnFace);
        FrameRect(painter, L, T, Rt + 1, Bt, clWhite);
        painter.setPen(Pen(borderColWidth1_));
        Line(painter, {L - 1, Bt}, {L - 1, T - 1});
        Line(painter, {L, T - 1}, {Rt + 2, T - 1});
    } else {
        // Swapping light and dark turns the raised edges sunken while the button is pressed.
        const TColor light = pressed ? clBtnShadow : clBtnHighlight;
        const TColor dark = pressed ? clBtnHighlight : clBtnShadow;
        painter.setPen(Pen(light));
        Polyline(painter, {{L, Bt - 1}, {L, T}, {Rt + 1, T}});
        painter.setPen(Pen(dark));
        Polyline(painter, {{L, Bt - 1}, {Rt, Bt - 1}, {Rt, T}});
    }
    const ArrowGlyph glyph = MakeArrowGlyph(arrowSize_);
    const int x = (r.width() - glyph.cell) / 2 + L + 1;
    const int y = (r.height() - glyph.cell) / 2 + T;
    // Normally the arrow sits one pixel above centre. When pressed, it moves one pixel further in
    // its own direction: the up arrow goes up, the down arrow comes back to centre. A disabled
    // arrow stays centred.
    if (!isEnabled()) {
        DrawArrow(painter, glyph, x, y, up, clBtnHighlight);
    } else if (pressed) {
        DrawArrow(painter, glyph, x, y - 1 + (up ? -1 : 1), up, clHighlight);
    } else {
        DrawArrow(painter, glyph, x, y - 1, up, arrowColor_);
    }
}

// Both texts share the editor's top. The head starts at x 0, and the after text starts
// textSpacing_ right of the box.
void TSpezialSpin::PaintTexts(QPainter& painter) const {
    const QFontMetrics fm(font());
    const int y = editor_->y();
    const int afterX = x1_ + textSpacing_;
    QString head = textBefore_;
    QString tail;
    // For example, textBefore_ "cm3" with count 1 gives headLength 1, head "c" and tail "m3". The
    // tail is drawn right after the head, lowered by a third of the line height.
    if (subScriptCount_ > 0) {
        // The lowered tail holds the last count + 1 characters.
        const qsizetype headLength =
            std::max<qsizetype>(0, textBefore_.size() - subScriptCount_ - 1);
        head = textBefore_.left(headLength);
        tail = textBefore_.mid(headLength, 255);
    }
    const int cx = fm.horizontalAdvance(head);
    const int cy = fm.height();
    auto draw = [&](TColor color, int d) {
        TextOut(painter, d, y + d, head, color);
        TextOut(painter, cx + d, y + d + cy / 3, tail, color);
        TextOut(painter, afterX + d, y + d, textAfter_, color);
    };
    // Disabled text is embossed: first a window-coloured copy one pixel down and right, then the
    // shadow-coloured text over it.
    if (!isEnabled()) {
        draw(clWindow, 1);
        draw(clBtnShadow, 0);
    } else {
        draw(fontColor_, 0);
    }
}
