#pragma once
// How the controls and windows read their picture files.

#include <QImage>
#include <QString>

// A PNG picture of the program's resources, read as PNG: a reader left to find the format
// itself loads every image plugin of the system to ask it.
QImage PngPicture(const QString& path);
