#include "controls/ZULCanvas.h"

#include "base/qt/QtBase.h"

#include <QFontMetrics>
#include <QList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ZULCanvas {

qreal DeviceScale(const QPainter& p) {
    // The device transform holds the device's pixel ratio, whatever the painter's target.
    return std::sqrt(std::abs(p.deviceTransform().determinant()));
}

QPen Pen(TColor color, int width, TPenStyle style) {
    if (style == psClear) {
        return QPen(Qt::NoPen);
    }
    // Width 0 is Qt's one-pixel cosmetic pen.
    QPen pen(ToQColor(color), width > 1 ? width : 0);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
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

namespace {

bool ScaledSurface(const QPainter& p) {
    return DeviceScale(p) != 1.0;
}

// Whether the pixel at `index` along a line lies on a dash of the pen's pattern (in pixels,
// starting afresh with every line).
bool OnDash(const QPen& pen, int index) {
    if (pen.style() == Qt::SolidLine) {
        return true;
    }
    const QList<qreal> pattern = pen.dashPattern();
    qreal period = 0;
    for (qreal length : pattern) {
        period += length;
    }
    if (period <= 0) {
        return true;
    }
    qreal at = std::fmod(static_cast<qreal>(index), period);
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (at < pattern[i]) {
            return i % 2 == 0;
        }
        at -= pattern[i];
    }
    return false;
}

// A one-pixel line on a surface with more than one device pixel per pixel: the same pixels as
// at scale 1, each filled as a whole logical pixel, so the line is as thick as the scale and
// lies on the device pixels of the fills and frames around it. Neighbouring pixels of a row
// or column are filled as one rectangle.
void FillLinePixels(QPainter& p, QPoint from, QPoint to) {
    const QPen pen = p.pen();
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    QRect run;
    const auto flush = [&p, &pen, &run] {
        if (!run.isNull()) {
            p.fillRect(run, pen.brush());
        }
        run = QRect();
    };
    for (int i = 0; i < steps; ++i) {
        if (!OnDash(pen, i)) {
            flush();
            continue;
        }
        const QPoint pixel(from.x() + static_cast<int>(std::lround(double(dx) * i / steps)),
                           from.y() + static_cast<int>(std::lround(double(dy) * i / steps)));
        const QRect square(pixel, QSize(1, 1));
        const bool inRow = run.height() == 1 && pixel.y() == run.top() &&
                           (pixel.x() == run.left() - 1 || pixel.x() == run.right() + 1);
        const bool inColumn = run.width() == 1 && pixel.x() == run.left() &&
                              (pixel.y() == run.top() - 1 || pixel.y() == run.bottom() + 1);
        if (!run.isNull() && (inRow || inColumn)) {
            run = run.united(square);
        } else {
            flush();
            run = square;
        }
    }
    flush();
}

int GreyLevel(QRgb colour, int divisor, int offset) {
    const int luma = std::clamp(
        static_cast<int>(0.30 * qRed(colour) + 0.59 * qGreen(colour) + 0.11 * qBlue(colour)), 0,
        255);
    return luma / divisor + offset;
}

// A drawing's own transparency stays as it is; its colours turn grey.
QImage GreyKeepingAlpha(const QImage& image, int divisor, int offset) {
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const int level = GreyLevel(row[x], divisor, offset);
            row[x] = qRgba(level, level, level, qAlpha(row[x]));
        }
    }
    return out;
}

} // namespace

void Line(QPainter& p, QPoint from, QPoint to) {
    if (from == to) {
        return;
    }
    if (p.pen().widthF() > 1) {
        // A wide pen with flat ends stops at the end point whatever the direction. Unscaled,
        // its pixels lie half a pixel across the line from its geometry; on a scaled surface
        // that half pixel is moved explicitly, so it covers the same pixels.
        if (ScaledSurface(p)) {
            // Across a horizontal line is down, across a vertical one right; a slanted line
            // moves both ways.
            const QPointF across(from.y() == to.y() ? 0.0 : 0.5, from.x() == to.x() ? 0.0 : 0.5);
            p.drawLine(QPointF(from) + across, QPointF(to) + across);
        } else {
            p.drawLine(from, to);
        }
        return;
    }
    if (ScaledSurface(p)) {
        FillLinePixels(p, from, to);
        return;
    }
    // A one-pixel line is drawn inclusively up to the pixel before the end point.
    const int dx = to.x() - from.x();
    const int dy = to.y() - from.y();
    const int steps = std::max(std::abs(dx), std::abs(dy));
    const QPoint last(from.x() + static_cast<int>(std::lround(double(dx) * (steps - 1) / steps)),
                      from.y() + static_cast<int>(std::lround(double(dy) * (steps - 1) / steps)));
    QPen pen = p.pen();
    pen.setCapStyle(Qt::SquareCap);
    p.save();
    p.setPen(pen);
    if (last == from) {
        p.drawPoint(from);
    } else {
        p.drawLine(from, last);
    }
    p.restore();
}

void Polyline(QPainter& p, std::initializer_list<QPoint> points) {
    const QPoint* previous = nullptr;
    for (const QPoint& point : points) {
        if (previous != nullptr) {
            Line(p, *previous, point);
        }
        previous = &point;
    }
}

void EdgeLines(QPainter& p, int width, int height, bool left, bool top, bool right, bool bottom) {
    if (left) {
        Line(p, {0, height - 1}, {0, -1});
    }
    if (top) {
        Line(p, {0, 0}, {width, 0});
    }
    if (right) {
        Line(p, {width - 1, height - 1}, {width - 1, -1});
    }
    if (bottom) {
        Line(p, {-1, height - 1}, {width, height - 1});
    }
}

void FillRect(QPainter& p, int left, int top, int right, int bottom, TColor color) {
    if (color != clNone && right > left && bottom > top) {
        p.fillRect(QRect(left, top, right - left, bottom - top), ToQColor(color));
    }
}

void FrameRect(QPainter& p, int left, int top, int right, int bottom, TColor color) {
    FillRect(p, left, top, right, top + 1, color);
    FillRect(p, left, bottom - 1, right, bottom, color);
    FillRect(p, left, top, left + 1, bottom, color);
    FillRect(p, right - 1, top, right, bottom, color);
}

void FocusRect(QPainter& p, const QRect& rect) {
    p.save();
    // White by difference inverts what lies below and keeps it opaque.
    p.setCompositionMode(QPainter::CompositionMode_Difference);
    const auto dot = [&p, &rect](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0) {
            p.fillRect(x, y, 1, 1, Qt::white);
        }
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() > rect.top()) {
            dot(x, rect.bottom());
        }
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() > rect.left()) {
            dot(rect.right(), y);
        }
    }
    p.restore();
}

void Rectangle(QPainter& p, int left, int top, int right, int bottom, TColor fill, TColor frame) {
    FillRect(p, left, top, right, bottom, fill);
    FrameRect(p, left, top, right, bottom, frame);
}

void Ellipse(QPainter& p, const QRect& bounds, const QBrush& fill, TColor outline) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(fill);
    p.setBrushOrigin(0, 0);
    p.setPen(outline == clNone ? QPen(Qt::NoPen) : QPen(ToQColor(outline), 0));
    p.drawEllipse(bounds.adjusted(0, 0, -1, -1));
    p.restore();
}

void Arrow(QPainter& p, int left, int top, int base, bool up, TColor color) {
    const int rows = (base + 1) / 2;
    for (int row = 0; row < rows; ++row) {
        const int inset = up ? rows - 1 - row : row;
        FillRect(p, left + inset, top + row, left + base - inset, top + row + 1, color);
    }
}

void TextOut(QPainter& p, int x, int y, const QString& text, TColor color, TextAlign align) {
    if (text.isEmpty()) {
        return;
    }
    const QFontMetrics fm(p.font());
    int left = x;
    if (align == TextAlign::Right) {
        left = x - fm.horizontalAdvance(text);
    } else if (align == TextAlign::Center) {
        left = x - fm.horizontalAdvance(text) / 2;
    }
    p.save();
    p.setPen(ToQColor(color));
    p.drawText(left, y + fm.ascent(), text);
    p.restore();
}

int TextWidth(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

int TextHeight(const QFont& font) {
    return QFontMetrics(font).height();
}

int FontPixelHeight(const QFont& font) {
    if (font.pixelSize() > 0) {
        return font.pixelSize();
    }
    return static_cast<int>(std::lround(font.pointSizeF() * 96.0 / 72.0));
}

QImage TransparentImage(const QImage& image) {
    if (image.isNull() || image.hasAlphaChannel()) {
        return image;
    }
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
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

QImage GreyImage(const QImage& image, int divisor, int offset) {
    if (image.isNull()) {
        return image;
    }
    if (image.hasAlphaChannel()) {
        return GreyKeepingAlpha(image, divisor, offset);
    }
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    const QRgb key = out.pixel(0, out.height() - 1);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (row[x] == key) {
                continue;
            }
            const int level = GreyLevel(row[x], divisor, offset);
            row[x] = qRgb(level, level, level);
        }
    }
    return out;
}

} // namespace ZULCanvas
