#pragma once
// The pictures of the windows' buttons. Each is designed as a bitmap for screens of scale 1,
// which stays what such a screen shows, and is drawn from shapes and letters for every other
// scale, so that it is as sharp there as the text beside it.

#include "controls/ZULPicture.h"

#include <QImage>
#include <QString>

// The picture `name` of a window's resources (":/rechner" or ":/perslist"), with its drawing
// for other scales.
TZULPicture ButtonPicture(const QString& folder, const char* name);

// The drawing of the button picture `name` at `scale` device pixels per design pixel: its
// design size times the scale, rounded up, transparent where the design shows the button. A
// null image for a name without a drawing.
QImage DrawnButtonPicture(const char* name, qreal scale);
