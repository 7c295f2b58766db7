#pragma once
// The check boxes' six pictures drawn for a screen with `scale` device pixels per design pixel,
// from the shapes the 12 x 12 design bitmaps are made of: the frame on whole device pixels,
// the tick, the rings and the dots smoothed.

#include <QImage>
#include <QtGlobal>

enum class TCheckBoxPicture { HookSet, HookEmpty, HookDisabled, CircSet, CircEmpty, CircDisabled };

// The picture at ceil(12 × scale) device pixels square, in Format_RGB32. The round pictures'
// margin has the colour of the bottom-left pixel, which their owner makes transparent, as in
// the design bitmaps.
QImage DrawCheckBoxPicture(TCheckBoxPicture picture, qreal scale);
