/*
 * Implements the classic-canvas helpers over QPainter: pen styles mapped to one-pixel dash
 * patterns, thin lines cut one step short so the end point stays out, and rectangles and text
 * placed by cell. The last helper turns a colour key into transparency. Every helper that changes
 * the painter's pen, brush or font saves and restores it, so callers keep their own state.
 */
#include "controls/ZULLinesGdi.h"

#include "base/qt/QtBase.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>

QPen GdiPen(TColor color, int width, TPenStyle style) {
    if (style == psClear) {
        return QPen(Qt::NoPen);
    }
    // Width 0 is Qt's one-pixel cosmetic pen.
    QPen pen(ToQColor(color), width > 1 ? width : 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    // Patterns are set only for thin pens; a wider pen keeps QPen's default solid line. Dash
    // lengths count in pen widths, and width 0 counts as 1, so {18, 6} is 18 pixels on and 6 off.
    // psSolid and psInsideFrame fall to default and stay solid.
    if (width <= 1) {
        switch (style) {
        case psDash:
            pen.setDashPattern({18, 6});
            break;
        case psDot:
            pen.setDashPattern({3, 3});
            break;
        case psDashDot:
            pen.setDashPattern({9, 6, 3, 6});
            break;
        case psDashDotDot:
            pen.setDashPattern({9, 3, 3, 3, 3, 3});
            break;
        default:
            break;
        }
    }
    return pen;
}

void GdiLine(QPainter& p, QPoint from, QPoint to) {
    // This early return also keeps steps below from being zero, which would divide by zero.
    if (from == to) {
        return;
    }
    if (p.pen().widthF() > 1) {
        // A wide pen with flat ends stops at the end point whatever the direction.
        p.drawLine(from, to);
        return;
    }
    // A one-pixel line is drawn inclusively up to the pixel before the end point.
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    // The end is pulled back one step along the line. For example, (0,0) to (10,4) gives steps 10,
    // and last = (round(9.0), round(3.6)) = (9,4). The square cap then makes both ends inclusive,
    // so pixels 0..9 are lit.
    const QPoint last(from.x() + static_cast<int>(std::lround(double(dx) * (steps - 1) / steps)),
                      from.y() + static_cast<int>(std::lround(double(dy) * (steps - 1) / steps)));
    QPen pen = p.pen();
    pen.setCapStyle(Qt::SquareCap);
    p.save();
    p.setPen(pen);
    // A one-step line, such as (0,0) to (1,1), gives last == from, so only the start pixel is
    // drawn.
    if (last == from) {
        p.drawPoint(from);
    } else {
        p.drawLine(from, last);
    }
    p.restore();
}

void GdiPolyline(QPainter& p, std::initializer_list<QPoint> points) {
    // The pointer aims into the initializer list's own storage, which lives for the whole call.
    // Fewer than two points draw nothing.
    const QPoint* prev = nullptr;
    for (const QPoint& pt : points) {
        if (prev != nullptr) {
            GdiLine(p, *prev, pt);
        }
        prev = &pt;
    }
}

void GdiFillRect(QPainter& p, int left, int top, int right, int bottom, TColor color) {
    // Nothing is drawn for clNone or for an empty or inverted rectangle, such as right equal to
    // left.
    if (color != clNone && right > left && bottom > top) {
        p.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
    }
}

void GdiRectangle(QPainter& p, int left, int top, int right, int bottom, TColor fill,
                  TColor frame) {
    GdiFillRect(p, left, top, right, bottom, fill);
    if (right - left >= 1 && bottom - top >= 1) {
        p.save();
        p.setPen(QPen(ToQColor(frame), 0));
        p.setBrush(Qt::NoBrush);
        // A cosmetic pen's drawRect covers width + 1 pixels, hence the - 1. For example, left 0
        // and right 10 give a frame over pixels 0..9, matching the fill.
        p.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
        p.restore();
    }
}

void GdiTextOut(QPainter& p, int x, int y, const QString& text, TColor color, TextAlign align) {
    if (text.isEmpty()) {
        return;
    }
    const QFontMetrics fm(p.font());
    const int width = fm.horizontalAdvance(text);
    int left = x;
    if (align == TextAlign::Right) {
        left = x - width;
    } else if (align == TextAlign::Center) {
        // The centre offset uses integer halving, so a 15-pixel text at x 50 starts at 43.
        left = x - width / 2;
    }
    p.save();
    p.setPen(ToQColor(color));
    // drawText positions by baseline, so the ascent is added to put the cell's top at y.
    p.drawText(left, y + fm.ascent(), text);
    p.restore();
}

int GdiTextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

int GdiTextHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

QImage GdiTransparentImage(const QImage& image) {
    if (image.isNull()) {
        return image;
    }
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    // Alpha is forced opaque on both sides of the comparison, so a pixel matches the key by colour
    // alone, whatever its alpha. Matching pixels become 0, fully transparent.
    const QRgb key = out.pixel(0, out.height() - 1) | 0xFF000000u;
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if ((row[x] | 0xFF000000u) == key) {
                row[x] = 0;
            }
        }
    }
    return out;
}
