/*
 * Checks the check-box and radio pictures drawn by DrawCheckBoxPicture for six shape sets. At
 * scale 2 each drawing must match a reference PNG pixel for pixel. At other scales it must have
 * the rounded-up device size, and the hook pictures need a solid frame of whole device pixels.
 * Shapes there must have smoothed edges rather than enlarged pixels.
 */
#include "controls/CheckBoxPictures.h"

#include <QImage>
#include <QSet>
#include <QString>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Opaque grey expected on every pixel of a hook picture's frame.
constexpr QRgb kFrame = 0xFF808080u;

// file names the reference image without its @2x.png suffix; framed says whether the frame checks
// apply, set only for the three hook pictures.
struct Picture {
    const char* file;
    TCheckBoxPicture shapes;
    bool framed;
};

const Picture kPictures[] = {
    {"CB_HOOKSET", TCheckBoxPicture::HookSet, true},
    {"CB_HOOKLEER", TCheckBoxPicture::HookEmpty, true},
    {"CB_HOOKNA", TCheckBoxPicture::HookDisabled, true},
    {"CB_CIRCSET", TCheckBoxPicture::CircSet, false},
    {"CB_CIRCLEER", TCheckBoxPicture::CircEmpty, false},
    {"CB_CIRCNA", TCheckBoxPicture::CircDisabled, false},
};

// Returns an empty string when the images agree, else the size mismatch or the first differing
// pixel in row order, so a failure says where the drawing differs and not only that it does.
QString FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return QStringLiteral("size %1x%2, expected %3x%4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return QStringLiteral("(%1, %2): %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
            }
        }
    }
    return {};
}

} // namespace

// At twice the size the drawing is the design's own shapes at that size, pixel for pixel.
TEST(CheckBoxPictures, AtScaleTwoTheyAreTheDesignShapes) {
    for (const Picture& picture : kPictures) {
        SCOPED_TRACE(picture.file);
        // Converted to RGB32 so pixel() yields opaque 0xFFRRGGBB values whatever format the PNG
        // was stored in.
        const QImage reference =
            QImage(QStringLiteral(ZC_CONTROL_TEST_DATA "/%1@2x.png").arg(picture.file))
                .convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(reference.isNull());
        EXPECT_EQ(FirstDifference(DrawCheckBoxPicture(picture.shapes, 2.0), reference), "");
    }
}

// At other scales: the device size, the frame on whole device pixels, and smoothed shapes
// (colours between the shape's and the background's), never pixels blown up.
TEST(CheckBoxPictures, OtherScalesKeepTheFrameSharpAndSmoothTheShapes) {
    for (const qreal scale : {1.25, 1.5, 3.0}) {
        for (const Picture& picture : kPictures) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(picture.file).arg(scale).toStdString());
            const QImage drawn = DrawCheckBoxPicture(picture.shapes, scale);
            // Device size rounds up: 12 × 1.25 = 15, 12 × 1.5 = 18, 12 × 3 = 36.
            const int size = static_cast<int>(std::ceil(12 * scale));
            ASSERT_EQ(drawn.size(), QSize(size, size));
            if (picture.framed) {
                // Frame width in device pixels: lround(1.25) = 1, lround(1.5) = 2 since halves
                // round away from zero, lround(3.0) = 3.
                const int border = static_cast<int>(std::lround(scale));
                // Checks the top, bottom, left and right bands of that width along their whole
                // length.
                for (int i = 0; i < size; ++i) {
                    for (int d = 0; d < border; ++d) {
                        ASSERT_EQ(drawn.pixel(i, d), kFrame) << i << ", " << d;
                        ASSERT_EQ(drawn.pixel(i, size - 1 - d), kFrame) << i << ", " << d;
                        ASSERT_EQ(drawn.pixel(d, i), kFrame) << d << ", " << i;
                        ASSERT_EQ(drawn.pixel(size - 1 - d, i), kFrame) << d << ", " << i;
                    }
                }
                // The frame's inner side is one edge, not a blend into the interior.
                EXPECT_NE(drawn.pixel(size / 2, border), kFrame);
            }
            if (picture.shapes == TCheckBoxPicture::HookEmpty) {
                continue; // frame and shading only
            }
            // Counts distinct colours: a shape drawn only in its own colour over the background
            // gives few, while smoothed edges add in-between shades, and six is the bar.
            QSet<QRgb> colours;
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    colours.insert(drawn.pixel(x, y));
                }
            }
            EXPECT_GE(colours.size(), 6) << "no smoothed edges";
        }
    }
}
