#pragma once
// The two pictures the main window paints itself with; the info window stretches the band
// over its background too.

#include <QImage>

// 255 × 64, uniform across its width: grey 240 in rows 0..14 and 50..63, darkening linearly
// to 213 at row 32 and lightening again to 240 at row 50.
QImage BackgroundBand();

// 11 × 398, silver (192) with 2 × 2 dots (black, grey 224, white) in every third row, each dot
// row shifted one pixel against the previous one. It is drawn with its silver left out.
QImage GripStrip();
