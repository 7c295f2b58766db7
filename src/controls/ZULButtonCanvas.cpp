/*
 * Implements the GDI-style pixel rules on top of QPainter by filling one-pixel rectangles rather
 * than stroking with a pen, so the pixels hit do not depend on the painter's pen settings.
 * Polyline and FrameRect are built on the private Line, which leaves out each end point. Ellipse
 * and TextOut save and restore the painter, so the caller's pen, brush and font survive. Colours
 * arrive as TColor and go through ToQColor.
 */
#include "controls/ZULButtonCanvas.h"

#include "base/qt/QtBase.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>
#include <cstdlib>

namespace ZULButtonCanvas {

namespace {

// Axis-aligned lines become a single rectangle; slanted ones step along the longer axis with i
// from 0 to steps-1, so the end point is never drawn.
void Line(QPainter& painter, const QColor& color, QPoint from, QPoint to) {
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    if (dx == 0 && dy == 0) {
        return;
    }
    if (dy == 0) {
        // A leftward line starts its rectangle one pixel past `to`: from x=5 to x=2 it covers x
        // 3..5.
        const int l = dx > 0 ? from.x() : to.x() + 1;
        painter.fillRect(QRect(l, from.y(), std::abs(dx), 1), color);
        return;
    }
    if (dx == 0) {
        const int t = dy > 0 ? from.y() : to.y() + 1;
        painter.fillRect(QRect(from.x(), t, 1, std::abs(dy)), color);
        return;
    }
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int i = 0; i < steps; ++i) {
        // Worked example from (0,0) to (4,2): steps is 4, and lround rounds halves away from zero,
        // so the line fills (0,0), (1,1), (2,1) and (3,2).
        const int x = from.x() + static_cast<int>(std::lround(double(dx) * i / steps));
        const int y = from.y() + static_cast<int>(std::lround(double(dy) * i / steps));
        painter.fillRect(QRect(x, y, 1, 1), color);
    }
}

} // namespace

void Polyline(QPainter& painter, TColor color, std::initializer_list<QPoint> points) {
    const QColor c = ToQColor(color);
    const QPoint* previous = nullptr;
    for (const QPoint& p : points) {
        if (previous != nullptr) {
            Line(painter, c, *previous, p);
        }
        // The pointer stays valid because the initializer_list lives for the whole call.
        previous = &p;
    }
}

void FrameRect(QPainter& painter, TColor color, int l, int t, int r, int b) {
    // An empty or inverted rectangle draws nothing.
    if (r - l < 1 || b - t < 1) {
        return;
    }
    // For (0,0)-(4,3) the chain runs up column 0, along row 0, down column 3 and back along row 2.
    Polyline(painter, color, {{l, b - 1}, {l, t}, {r - 1, t}, {r - 1, b - 1}, {l, b - 1}});
    // The closing corner pixel is the chain's end point, which a line leaves out.
    painter.fillRect(QRect(l, b - 1, 1, 1), ToQColor(color));
}

void FillRect(QPainter& painter, TColor color, int l, int t, int r, int b) {
    if (r > l && b > t) {
        painter.fillRect(QRect(l, t, r - l, b - t), ToQColor(color));
    }
}

void Ellipse(QPainter& painter, const QRect& bounds, const QBrush& fill, TColor outline) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(fill);
    // Anchoring the brush at the painter origin keeps pattern brushes aligned to the widget's
    // coordinates.
    painter.setBrushOrigin(0, 0);
    painter.setPen(outline == clNone ? QPen(Qt::NoPen) : QPen(ToQColor(outline), 0));
    // Shrinking by one keeps the outline inside the exclusive right and bottom edges of bounds.
    painter.drawEllipse(bounds.adjusted(0, 0, -1, -1));
    painter.restore();
}

void TextOut(QPainter& painter, const QFont& font, TColor color, int x, int y,
             const QString& text) {
    painter.save();
    painter.setFont(font);
    painter.setPen(ToQColor(color));
    // drawText places text by its baseline, so adding the ascent puts the text's top at y.
    painter.drawText(QPoint(x, y + QFontMetrics(font).ascent()), text);
    painter.restore();
}

int FontPixelHeight(const QFont& font) {
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    // For example, a 12-point font gives 16 pixels.
    return static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
}

} // namespace ZULButtonCanvas
