/*
 * Checks that TZULBMPMerker reports a picture with width 0 when empty and starts opaque. Once a
 * bitmap is set, its size comes from that bitmap whatever width or height is stored, it keeps its
 * own copy of the image, and it stores the transparent flag.
 */
#include "controls/ZULBMPMerker.h"

#include <gtest/gtest.h>

namespace {

TEST(BMPMerker, SizeFollowsThePicture) {
    TZULBMPMerker holder;
    EXPECT_TRUE(holder.HoldsPicture());
    EXPECT_EQ(holder.BMPWidth(), 0);
    EXPECT_FALSE(holder.Transparent());

    QImage glyph(18, 18, QImage::Format_RGB32);
    glyph.fill(Qt::green);
    holder.SetBitmap(glyph);
    holder.SetBMPWidth(5); // stored form values are ignored
    holder.SetBMPHeight(40);
    EXPECT_EQ(holder.BMPWidth(), 18);
    EXPECT_EQ(holder.BMPHeight(), 18);

    glyph.fill(Qt::red); // the holder keeps its own copy
    EXPECT_EQ(holder.Bitmap().pixel(3, 3), QColor(Qt::green).rgb());

    holder.SetTransparent(true);
    EXPECT_TRUE(holder.Transparent());
}

} // namespace
