// The fonts the program adds: bold Tahoma text must look bold, not merely wider.
#include "app/ZephCalcApplication.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// The amount of black a caption leaves on white (0 for nothing drawn).
long Ink(const QFont& font) {
    QImage img(300, 30, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(2, 20, QStringLiteral("Programm nur 1× starten"));
    painter.end();
    long ink = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            ink += 255 - qGray(img.pixel(x, y));
        }
    }
    return ink;
}

TEST(ProgramFonts, BoldTahomaCarriesClearlyMoreInk) {
    TZephCalcApplication::LoadFonts();
    QFont regular(QStringLiteral("Tahoma"));
    regular.setPixelSize(11);
    if (QFontInfo(regular).family() != QLatin1String("Tahoma")) {
        GTEST_SKIP() << "Tahoma is not installed";
    }
    QFont bold = regular;
    bold.setBold(true);
    // A bold face whose strokes are as thin as the regular ones gives a ratio of about 1.0;
    // real bold about 1.5.
    EXPECT_GT(static_cast<double>(Ink(bold)) / static_cast<double>(Ink(regular)), 1.3);
}

} // namespace
