#pragma once
// The program's icon, a small calculator strip drawn for 16, 32 and 48 pixels, and for the
// larger sizes that screens with more device pixels than pixels and icon themes ask for.

#include "controls/ZULPicture.h"

#include <QIcon>
#include <QImage>
#include <QString>

// The icon with all its sizes, for window icons.
QIcon ProgramIcon();

// The picture drawn for `size` (16, 32 or 48); a null image for any other size.
QImage ProgramIconImage(int size);

// The picture for `size` (16, 32 or 48) with the drawings for other scales; a null picture
// for any other size.
TZULPicture ProgramIconPicture(int size);

// The resource path of the picture for `size`, e.g. to copy the file elsewhere.
QString ProgramIconResource(int size);
