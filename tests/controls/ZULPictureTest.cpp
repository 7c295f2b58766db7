#include "controls/ZULPicture.h"

#include <QPainter>
#include <gtest/gtest.h>

// A drawing for another scale holds up to nine times the memory of the design picture; a
// screen of scale 1 never needs one, so each is made only when its scale is first asked for,
// once, and a converted picture makes its own without making the source's.
TEST(ZULPicture, DrawingsForOtherScalesAreMadeWhenFirstAskedForOncePerScale) {
    std::vector<qreal> made;
    QImage design(3, 2, QImage::Format_ARGB32);
    design.fill(Qt::red);
    const TZULPicture picture(design, [&made](qreal scale) {
        made.push_back(scale);
        QImage drawn(static_cast<int>(std::ceil(3 * scale)), static_cast<int>(std::ceil(2 * scale)),
                     QImage::Format_ARGB32);
        drawn.fill(Qt::blue);
        return drawn;
    });
    EXPECT_EQ(picture.For(1.0).size(), QSize(3, 2));
    EXPECT_EQ(picture.size(), QSize(3, 2));
    EXPECT_TRUE(made.empty());
    const QImage& doubled = picture.For(2.0);
    EXPECT_EQ(doubled.size(), QSize(6, 4));
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
    EXPECT_EQ(doubled.pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_EQ(picture.For(1.5).size(), QSize(5, 3));
    picture.For(2.0);
    EXPECT_EQ(made, (std::vector<qreal>{2.0, 1.5}));
    const TZULPicture copy = picture.Converted([](const QImage& image) { return image; });
    copy.For(3.0);
    EXPECT_EQ(made, (std::vector<qreal>{2.0, 1.5, 3.0}));
}

// A drawing for the surface's scale lands on whole device pixels, one drawing pixel on one
// device pixel, however the picture's place falls between them: its sharp edges stay sharp.
TEST(ZULPicture, ADrawingForTheScaleLandsOnWholeDevicePixels) {
    const auto drawAt = [](qreal scale) {
        const int side = static_cast<int>(std::ceil(4 * scale));
        QImage drawn(side, side, QImage::Format_ARGB32);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                drawn.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
            }
        }
        return drawn;
    };
    const TZULPicture picture(QImage(4, 4, QImage::Format_ARGB32), drawAt);
    for (const qreal scale : {1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(scale);
        QImage surface(40, 40, QImage::Format_RGB32);
        surface.fill(Qt::white);
        surface.setDevicePixelRatio(scale);
        {
            QPainter painter(&surface);
            picture.Draw(painter, 3, 5);
        }
        const QImage expected = drawAt(scale);
        const QPoint corner(qRound(3 * scale), qRound(5 * scale));
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                ASSERT_EQ(surface.pixel(corner + QPoint(x, y)), expected.pixel(x, y))
                    << x << "," << y;
            }
        }
    }
}
