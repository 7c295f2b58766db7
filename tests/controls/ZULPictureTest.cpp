#include "controls/ZULPicture.h"

#include <gtest/gtest.h>

// A picture drawn in code at twice the size holds four times the memory of the design
// picture; a screen at scale 1 never draws it, so it is made only when first asked for, once.
TEST(ZULPicture, ADoubledVersionDrawnInCodeIsMadeWhenFirstAskedFor) {
    int made = 0;
    QImage design(3, 2, QImage::Format_ARGB32);
    design.fill(Qt::red);
    const TZULPicture picture(design, [&made] {
        ++made;
        QImage doubled(6, 4, QImage::Format_ARGB32);
        doubled.fill(Qt::blue);
        return doubled;
    });
    EXPECT_EQ(picture.For(1.0).size(), QSize(3, 2));
    EXPECT_EQ(picture.size(), QSize(3, 2));
    EXPECT_EQ(made, 0);
    const QImage& doubled = picture.For(2.0);
    EXPECT_EQ(doubled.size(), QSize(6, 4));
    EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
    EXPECT_EQ(doubled.pixelColor(0, 0), QColor(Qt::blue));
    picture.Doubled();
    const TZULPicture copy = picture.Converted([](const QImage& image) { return image; });
    copy.Doubled();
    EXPECT_EQ(made, 1);
}
