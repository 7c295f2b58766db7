#include "controls/ZULPicture.h"

#include "controls/PngPicture.h"
#include "controls/ZULCanvas.h"

#include <QFileInfo>

namespace {

constexpr qreal kDoubled = 2.0;

} // namespace

TZULPicture::TZULPicture(QImage image) : image_(std::move(image)) {}

TZULPicture::TZULPicture(QImage image, QImage doubled)
    : TZULPicture(
          std::move(image),
          doubled.isNull() ? std::function<QImage()>() : [doubled] { return doubled; }) {}

TZULPicture::TZULPicture(QImage image, std::function<QImage()> makeDoubled)
    : image_(std::move(image)) {
    if (makeDoubled) {
        doubled_ = std::make_shared<TDoubled>();
        doubled_->Make = std::move(makeDoubled);
    }
}

const QImage& TZULPicture::TDoubled::Get() {
    if (Make) {
        Image = Make();
        Image.setDevicePixelRatio(kDoubled);
        Make = nullptr;
    }
    return Image;
}

const QImage& TZULPicture::Doubled() const {
    static const QImage none;
    return doubled_ ? doubled_->Get() : none;
}

TZULPicture TZULPicture::Load(const QString& path) {
    const QFileInfo info(path);
    const QString doubledPath = info.path() + QLatin1Char('/') + info.completeBaseName() +
                                QStringLiteral("@2x.") + info.suffix();
    QImage image = PngPicture(path);
    // A design picture read from an "@2x" name would carry that ratio; it is the design size.
    image.setDevicePixelRatio(1.0);
    if (!QFileInfo::exists(doubledPath)) {
        return image;
    }
    return {std::move(image), [doubledPath] { return PngPicture(doubledPath); }};
}

QSize TZULPicture::size() const {
    return image_.deviceIndependentSize().toSize();
}

const QImage& TZULPicture::For(qreal devicePixelRatio) const {
    if (devicePixelRatio > 1.0 && doubled_ && !doubled_->Get().isNull()) {
        return doubled_->Get();
    }
    return image_;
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
