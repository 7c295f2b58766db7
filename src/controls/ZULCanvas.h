#pragma once
// The canvas every owner-painted control of the library draws with. It follows the classic
// canvas rules the controls' pixel layouts are written in: a line includes its start point and
// leaves out its end point, a rectangle (l, t)-(r, b) covers the pixels l..r-1 and t..b-1, text
// is placed by the top of its cell, and clNone as a fill or frame colour draws nothing. Lines
// use the painter's pen, text the painter's font.

#include "base/Colors.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

namespace ZULCanvas {

enum class TextAlign { Left, Center, Right };

// How many device pixels one logical pixel covers where the painter draws: the pixel ratio of
// the surface really painted on (a high-density screen's, or 1 for a widget rendered into a
// plain image).
qreal DeviceScale(const QPainter& p);

// A pen of the given colour, width and style with flat ends. Width 1 gives the classic
// one-pixel patterns; wider pens draw solid whatever the style, as the classic canvas does.
QPen Pen(TColor color, int width = 1, TPenStyle style = psSolid);

// A line from `from` to `to` with the painter's pen, the end point left out.
void Line(QPainter& p, QPoint from, QPoint to);

// Consecutive lines through the points, each leaving out its end point.
void Polyline(QPainter& p, std::initializer_list<QPoint> points);

// Lines with the painter's pen along the chosen sides of the area 0..width-1 × 0..height-1,
// each over the whole side: the left and right ones drawn upwards, the top and bottom ones
// rightwards.
void EdgeLines(QPainter& p, int width, int height, bool left, bool top, bool right, bool bottom);

void FillRect(QPainter& p, int left, int top, int right, int bottom, TColor color);

// The one-pixel outline of left..right-1 × top..bottom-1.
void FrameRect(QPainter& p, int left, int top, int right, int bottom, TColor color);

// The classic focus rectangle: a dotted one-pixel outline of `rect`, every other pixel
// inverted, so it shows on any background and drawing it twice removes it.
void FocusRect(QPainter& p, const QRect& rect);

// A filled and framed rectangle: `fill` over left..right-1 × top..bottom-1, then its outline
// in `frame`.
void Rectangle(QPainter& p, int left, int top, int right, int bottom, TColor fill, TColor frame);

// Ellipse inside `bounds` (right and bottom exclusive), filled with the brush (Qt::NoBrush:
// hollow) and outlined in the colour (clNone: no outline).
void Ellipse(QPainter& p, const QRect& bounds, const QBrush& fill, TColor outline);

// A solid arrow head as the drop-down and spin buttons show it: `base` pixels wide in its
// widest row at `top` (pointing down) or at the bottom (pointing up), each further row one
// pixel shorter at both ends, (base + 1) / 2 rows in all.
void Arrow(QPainter& p, int left, int top, int base, bool up, TColor color);

// Text without background in the painter's font, whose cell top is y; x is its left edge,
// centre or right edge by `align`.
void TextOut(QPainter& p, int x, int y, const QString& text, TColor color,
             TextAlign align = TextAlign::Left);

// Advance width and cell height of a text in a font, as the layouts measure them.
int TextWidth(const QFont& font, const QString& text);
int TextHeight(const QFont& font);

// Pixel size of a font: its pixel size, or its point size at 96 dots per inch.
int FontPixelHeight(const QFont& font);

// A copy of `image` in which every pixel of its bottom-left pixel's colour is transparent. A
// picture drawn with its own transparency (an alpha channel) is returned as it is.
QImage TransparentImage(const QImage& image);

// A grey copy of `image` (32-bit RGB) that keeps the pixels of its bottom-left pixel's colour and
// turns every other pixel into the grey level luma / divisor + offset, where luma weighs red,
// green and blue 30 : 59 : 11. A picture with an alpha channel keeps its transparency instead,
// and every pixel turns grey.
QImage GreyImage(const QImage& image, int divisor, int offset);

} // namespace ZULCanvas
