#pragma once
// The two pictures the main window paints itself with; the info window stretches the band
// over its background too. Both are drawn at a given scale for screens with more device pixels
// than pixels; `scale` 1 is the design.

#include "controls/ZULPicture.h"

#include <QImage>

// 255 × 64, uniform across its width: grey 240 in rows 0..14 and 50..63, darkening linearly
// to 213 at row 32 and lightening again to 240 at row 50. At a larger scale each device row
// takes the grey of the place it shows, so the fade gets finer steps.
QImage BackgroundBand(qreal scale = 1);

// 11 × 398, silver (192) with 2 × 2 dots (black, grey 224, white) in every third row, each dot
// row shifted one pixel against the previous one. It is drawn with its silver left out. At a
// larger scale a dot keeps its three colours split along its falling diagonal: black above it,
// grey 224 on it, white below it.
QImage GripStrip(qreal scale = 1);

// Each picture with its drawing for other scales, as the windows draw them.
TZULPicture BackgroundBandPicture();
TZULPicture GripStripPicture();
