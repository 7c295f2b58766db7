#include "controls/ZULPicture.h"

#include "controls/PngPicture.h"
#include "controls/ZULCanvas.h"

#include <QFileInfo>

namespace {

constexpr qreal kDoubled = 2.0;

} // namespace

TZULPicture::TZULPicture(QImage image) : image_(std::move(image)) {}

TZULPicture::TZULPicture(QImage image, QImage doubled)
    : image_(std::move(image)), doubled_(std::move(doubled)) {
    if (!doubled_.isNull()) {
        doubled_.setDevicePixelRatio(kDoubled);
    }
}

TZULPicture TZULPicture::Load(const QString& path) {
    const QFileInfo info(path);
    const QString doubledPath = info.path() + QLatin1Char('/') + info.completeBaseName() +
                                QStringLiteral("@2x.") + info.suffix();
    QImage image = PngPicture(path);
    // A design picture read from an "@2x" name would carry that ratio; it is the design size.
    image.setDevicePixelRatio(1.0);
    return {image, QFileInfo::exists(doubledPath) ? PngPicture(doubledPath) : QImage()};
}

QSize TZULPicture::size() const {
    return image_.deviceIndependentSize().toSize();
}

const QImage& TZULPicture::For(qreal devicePixelRatio) const {
    return devicePixelRatio > 1.0 && !doubled_.isNull() ? doubled_ : image_;
}

void TZULPicture::Draw(QPainter& painter, int x, int y) const {
    Draw(painter, QRect(QPoint(x, y), size()));
}

void TZULPicture::Draw(QPainter& painter, const QRect& target) const {
    if (image_.isNull()) {
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, For(ZULCanvas::DeviceScale(painter)));
    painter.restore();
}
