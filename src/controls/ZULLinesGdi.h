#pragma once
// Drawing with the classic canvas rules the controls' pixel layouts are written in: a line
// includes its start point and excludes its end point, a rectangle covers left..right-1 and
// top..bottom-1, and text is placed by the top of its cell with left, centre or right
// alignment. Shared by the label, check box, slider and decoration controls.

#include "base/Colors.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QString>
#include <initializer_list>

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

enum class TextAlign { Left, Center, Right };

// A pen of the given colour, width and style with flat ends. Width 1 gives the classic
// one-pixel patterns; wider pens draw solid whatever the style, as the classic canvas does.
QPen GdiPen(TColor color, int width = 1, TPenStyle style = psSolid);

// A line from `from` to `to` with the painter's pen, the end point left out.
void GdiLine(QPainter& p, QPoint from, QPoint to);

// Consecutive lines through the points, each leaving out its end point.
void GdiPolyline(QPainter& p, std::initializer_list<QPoint> points);

// Fills left..right-1 × top..bottom-1 with `color` (nothing for clNone).
void GdiFillRect(QPainter& p, int left, int top, int right, int bottom, TColor color);

// A filled and framed rectangle: fill `fill`, then a one-pixel frame in `frame`, both over
// left..right-1 × top..bottom-1.
void GdiRectangle(QPainter& p, int left, int top, int right, int bottom, TColor fill, TColor frame);

// Text whose cell top is y; x is its left edge, centre or right edge by `align`.
void GdiTextOut(QPainter& p, int x, int y, const QString& text, TColor color,
                TextAlign align = TextAlign::Left);

// A copy of `image` in which every pixel of its bottom-left pixel's colour is transparent.
QImage GdiTransparentImage(const QImage& image);

// Advance width and cell height of a text in a font, as the layouts measure them.
int GdiTextWidth(const QFont& font, const QString& text);
int GdiTextHeight(const QFont& font);
