/*
 * Checks the two generated window pictures pixel by pixel: the grey background band, which fades
 * to darker grey at its middle row, and the dotted grip strip on its silver key colour.
 */
#include "windows/common/WindowPictures.h"

#include <gtest/gtest.h>

TEST(WindowPictures, BackgroundBandDarkensTowardsItsMiddleRow) {
    const QImage band = BackgroundBand();
    ASSERT_EQ(band.size(), QSize(255, 64));
    struct Row {
        int y;
        int grey;
    };
    // The greys are symmetric about row 32: rows 0 to 14 and 50 to 63 are 240, rows 23 and 41 are
    // both 227, and row 32 is darkest at 213.
    const Row rows[] = {{0, 240}, {14, 240}, {23, 227}, {32, 213}, {41, 227}, {50, 240}, {63, 240}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.y);
        EXPECT_EQ(band.pixel(0, r.y), qRgb(r.grey, r.grey, r.grey));
        EXPECT_EQ(band.pixel(254, r.y), band.pixel(0, r.y));
    }
    // Each row from 15 to 32 must be strictly darker than the one above, so the fade starts right
    // after row 14 with no flat step.
    for (int y = 15; y <= 32; ++y) {
        EXPECT_LT(qRed(band.pixel(0, y)), qRed(band.pixel(0, y - 1))) << y;
    }
}

TEST(WindowPictures, GripStripDotsShiftRowByRow) {
    const QImage grip = GripStrip();
    ASSERT_EQ(grip.size(), QSize(11, 398));
    const QRgb silver = qRgb(192, 192, 192);
    EXPECT_EQ(grip.pixel(0, 0), silver);
    EXPECT_EQ(grip.pixel(0, 397), silver); // the key colour for drawing it transparently
    // A black dot at 1,1 has a white pixel diagonally below it at 2,2.
    EXPECT_EQ(grip.pixel(1, 1), qRgb(0, 0, 0));
    EXPECT_EQ(grip.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(grip.pixel(2, 4), qRgb(0, 0, 0)); // the next dot row, one pixel to the right
    EXPECT_EQ(grip.pixel(1, 4), silver);
}
