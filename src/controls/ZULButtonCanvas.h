#pragma once
// Drawing helpers shared by the owner-painted controls. They follow the rules of a classic
// GDI canvas, which the controls' pictures are laid out by: a line leaves out its end pixel,
// a rectangle (l, t)-(r, b) covers the pixels l..r-1 and t..b-1, text is placed by its top.

#include "base/Colors.h"

#include <QBrush>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <initializer_list>

class QPainter;

namespace ZULButtonCanvas {

// A chain of lines from point to point; the last point itself is not drawn.
void Polyline(QPainter& painter, TColor color, std::initializer_list<QPoint> points);

// Outline of the rectangle (l, t)-(r, b): the pixel columns l and r-1, the rows t and b-1.
void FrameRect(QPainter& painter, TColor color, int l, int t, int r, int b);

void FillRect(QPainter& painter, TColor color, int l, int t, int r, int b);

// Ellipse inside the rectangle (l, t)-(r, b), filled with the brush (Qt::NoBrush: hollow) and
// outlined in the colour (clNone: no outline).
void Ellipse(QPainter& painter, const QRect& bounds, const QBrush& fill, TColor outline);

// Text without background, its top-left corner at (x, y).
void TextOut(QPainter& painter, const QFont& font, TColor color, int x, int y, const QString& text);

// Pixel size of a font: its pixel size, or its point size at 96 dots per inch.
int FontPixelHeight(const QFont& font);

} // namespace ZULButtonCanvas
