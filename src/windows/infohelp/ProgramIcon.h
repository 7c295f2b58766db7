#pragma once
// The program's icon, a small calculator strip drawn for 16, 32 and 48 pixels.

#include <QIcon>
#include <QImage>
#include <QString>

// The icon with all three sizes, for window icons.
QIcon ProgramIcon();

// The picture drawn for `size` (16, 32 or 48); a null image for any other size.
QImage ProgramIconImage(int size);

// The resource path of the picture for `size`, e.g. to copy the file elsewhere.
QString ProgramIconResource(int size);
