#pragma once
// A picture as designed and, where there is one, a way to draw it for screens with more or
// fewer device pixels per logical pixel. Layouts work with the design size only; drawing picks
// the version for the surface painted on and covers the design size with it.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TZULPicture {
public:
    // Draws the picture for `scale` device pixels per design pixel: best at the design size
    // times the scale, rounded up; a picture of another size is stretched smoothly over it.
    using TDrawAt = std::function<QImage(qreal scale)>;

    TZULPicture() = default;
    // A picture without a version for other scales (implicit, so every plain image is one).
    TZULPicture(QImage image); // NOLINT(google-explicit-constructor)
    // `drawAt` (none when it is empty) is called when a scale other than 1 is first asked
    // for, once per scale: a drawing for a screen of scale 2 costs four times the memory of
    // the design picture, and a screen of scale 1 never needs one.
    TZULPicture(QImage image, TDrawAt drawAt);

    // The design picture.
    const QImage& Image() const { return image_; }

    bool isNull() const { return image_.isNull(); }
    // The design size in logical pixels, whatever the version.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    // The version for a surface with this device pixel ratio: the design picture at exactly 1
    // or without a drawing for other scales, otherwise the drawing for that ratio, marked
    // with it as its device pixel ratio.
    const QImage& For(qreal devicePixelRatio) const;

    // Draws the version for the painter's surface (see ZULCanvas::DeviceScale) with its top-left
    // corner at (x, y), at the design size, or stretched over `target`. A version of the
    // design size times the scale lands on whole device pixels, one for one, so its sharp
    // edges stay sharp; the design picture is scaled by whole pixels, never blended.
    void Draw(QPainter& painter, int x, int y) const;
    void Draw(QPainter& painter, const QRect& target) const;

    // The picture passed through `convert`, which keeps an image's size: the design picture
    // now, each drawing for another scale when that scale is first asked for.
    template <class Convert> TZULPicture Converted(Convert&& convert) const {
        if (!scaled_) {
            return convert(image_);
        }
        return {convert(image_),
                [draw = scaled_->Draw, convert](qreal scale) { return convert(draw(scale)); }};
    }

private:
    // The drawings for other scales, each made once, when first asked for. A window moved
    // between screens keeps the one it left, so moving back costs nothing.
    struct TScaled {
        TDrawAt Draw;
        std::vector<std::pair<qreal, QImage>> Made;

        const QImage& At(qreal scale);
    };

    QImage image_;
    std::shared_ptr<TScaled> scaled_;
};
