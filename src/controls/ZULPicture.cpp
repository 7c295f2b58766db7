/*
 * For returns either the design image or a version drawn on demand and cached per scale in
 * TScaled. Draw compares that version's size with the design size times the scale, and from that
 * chooses a one-to-one, pixel-snapped draw or a stretched one. Copies of a picture share one
 * TScaled, so a scale drawn once is not drawn again for any copy.
 */
#include "controls/ZULPicture.h"

#include "controls/ZULCanvas.h"

#include <cmath>

namespace {

// The device pixels a design length covers at a scale.
int DeviceLength(int length, qreal scale) {
    // The small epsilon keeps floating error from rounding an exact product up. For example, 16 at
    // scale 1.5 is 24, and a result of 24.0000000001 must not become 25.
    return static_cast<int>(std::ceil(length * scale - 1e-9));
}

} // namespace

TZULPicture::TZULPicture(QImage image) : image_(std::move(image)) {}

TZULPicture::TZULPicture(QImage image, TDrawAt drawAt) : image_(std::move(image)) {
    if (drawAt) {
        scaled_ = std::make_shared<TScaled>();
        scaled_->Draw = std::move(drawAt);
    }
}

const QImage& TZULPicture::TScaled::At(qreal scale) {
    for (const auto& [made, image] : Made) {
        // Scales are compared exactly and searched linearly, so 1.5 and 1.50001 are cached as two
        // drawings.
        if (made == scale) {
            return image;
        }
    }
    QImage image = Draw(scale);
    // Marking the ratio makes deviceIndependentSize() report the design size again.
    image.setDevicePixelRatio(scale);
    Made.emplace_back(scale, std::move(image));
    return Made.back().second;
}

QSize TZULPicture::size() const {
    return image_.deviceIndependentSize().toSize();
}

const QImage& TZULPicture::For(qreal devicePixelRatio) const {
    if (devicePixelRatio == 1.0 || !scaled_) {
        return image_;
    }
    const QImage& drawn = scaled_->At(devicePixelRatio);
    // A drawing that came back null falls back to the design picture.
    return drawn.isNull() ? image_ : drawn;
}

void TZULPicture::Draw(QPainter& painter, int x, int y) const {
    Draw(painter, QRect(QPoint(x, y), size()));
}

void TZULPicture::Draw(QPainter& painter, const QRect& target) const {
    if (image_.isNull()) {
        return;
    }
    const qreal scale = ZULCanvas::DeviceScale(painter);
    const QImage& version = For(scale);
    // An address comparison tells whether a drawing was used rather than the design picture.
    const bool drawn = &version != &image_;
    const bool forThisScale = !drawn || version.size() == QSize(DeviceLength(width(), scale),
                                                                DeviceLength(height(), scale));
    painter.save();
    // Smoothing is on only for a drawing whose size does not fit this scale. The design picture
    // and fitting drawings are scaled without blending.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !forThisScale);
    if (drawn && forThisScale && target.size() == size()) {
        // One image pixel on one device pixel, from the device pixel the target's corner
        // falls on: the drawing's pixel grid is the screen's.
        const QTransform toDevice = painter.deviceTransform();
        const QPointF corner = toDevice.map(QPointF(target.topLeft()));
        // The target corner is rounded in device space. For example, 10.5 becomes 11, so each
        // image pixel lands on exactly one screen pixel.
        const QPointF snapped(std::round(corner.x()), std::round(corner.y()));
        painter.drawImage(QRectF(toDevice.inverted().map(snapped), version.deviceIndependentSize()),
                          version);
    } else {
        // Stretched by whole pixels; a version made for another scale smoothly.
        painter.drawImage(target, version);
    }
    painter.restore();
}
