#pragma once
// A picture as designed and, where there is one, the same picture drawn at twice the size for
// screens with more than one device pixel per logical pixel. Layouts work with the design size
// only; drawing picks the version for the surface painted on and covers the design size with it.

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <utility>

class TZULPicture {
public:
    TZULPicture() = default;
    // A picture without a doubled version (implicit, so every plain image is one).
    TZULPicture(QImage image); // NOLINT(google-explicit-constructor)
    // `doubled` is twice the design size; it is marked with a device pixel ratio of 2.
    TZULPicture(QImage image, QImage doubled);
    // The doubled version comes from `makeDoubled` (none when it is empty), called when it is
    // first asked for: a picture drawn in code at twice the size costs four times the memory,
    // on every screen.
    TZULPicture(QImage image, std::function<QImage()> makeDoubled);

    // Loads `path` and, when it exists, the file of the same name with "@2x" before the
    // extension as the doubled version. That one is read when first asked for: most screens
    // never need it, and reading and converting it for every picture would slow the start.
    static TZULPicture Load(const QString& path);

    // The design picture, the doubled one (null without one).
    const QImage& Image() const { return image_; }
    const QImage& Doubled() const;

    bool isNull() const { return image_.isNull(); }
    // The design size in logical pixels, whatever the version.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    // The version for a surface with this device pixel ratio: the design picture at 1 or
    // below, the doubled one above when there is one.
    const QImage& For(qreal devicePixelRatio) const;

    // Draws the version for the painter's surface (see ZULCanvas::DeviceScale) with its top-left
    // corner at (x, y), at the design size, or stretched over `target`. Scaling (at ratios other
    // than 1 and 2) picks whole pixels, never blends them.
    void Draw(QPainter& painter, int x, int y) const;
    void Draw(QPainter& painter, const QRect& target) const;

    // Both versions passed through `convert`, which keeps an image's size; the doubled one
    // when it is first asked for.
    template <class Convert> TZULPicture Converted(Convert&& convert) const {
        if (!doubled_) {
            return convert(image_);
        }
        return {convert(image_), [source = doubled_, convert] { return convert(source->Get()); }};
    }

private:
    // The doubled version, made once, when first asked for: `Make` is dropped once it ran.
    struct TDoubled {
        std::function<QImage()> Make;
        QImage Image;

        const QImage& Get();
    };

    QImage image_;
    std::shared_ptr<TDoubled> doubled_;
};
