/*
 * Reads a picture file as PNG only and returns a null image when reading fails.
 */
#include "controls/PngPicture.h"

#include <QImageReader>

QImage PngPicture(const QString& path) {
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}
