#include "windows/common/WindowPictures.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kBandWidth = 255;
constexpr int kBandHeight = 64;
constexpr int kBandLight = 240;
constexpr int kBandDark = 213;
constexpr int kFadeStart = 14;
constexpr int kDarkestRow = 32;
constexpr int kFadeEnd = 50;

int BandGrey(int row) {
    if (row <= kFadeStart || row >= kFadeEnd) {
        return kBandLight;
    }
    const int edge = row < kDarkestRow ? kFadeStart : kFadeEnd;
    const double share = std::abs(row - edge) / static_cast<double>(kDarkestRow - kFadeStart);
    return static_cast<int>(std::lround(kBandLight - share * (kBandLight - kBandDark)));
}

constexpr int kGripWidth = 11;
constexpr int kGripHeight = 398;
constexpr int kSilver = 192;

} // namespace

QImage BackgroundBand() {
    QImage band(kBandWidth, kBandHeight, QImage::Format_RGB32);
    for (int y = 0; y < kBandHeight; ++y) {
        const int g = BandGrey(y);
        const QRgb rgb = qRgb(g, g, g);
        for (int x = 0; x < kBandWidth; ++x) {
            band.setPixel(x, y, rgb);
        }
    }
    return band;
}

QImage GripStrip() {
    QImage grip(kGripWidth, kGripHeight, QImage::Format_RGB32);
    grip.fill(qRgb(kSilver, kSilver, kSilver));
    // Each dot: a black top-left pixel, grey 224 beside and below it, white at the bottom
    // right, so it reads as a small raised stud.
    const QRgb black = qRgb(0, 0, 0);
    const QRgb light = qRgb(224, 224, 224);
    const QRgb white = qRgb(255, 255, 255);
    int shift = 0;
    for (int y = 1; y + 1 < kGripHeight; y += 3) {
        for (int x = 1 + shift; x + 1 < kGripWidth; x += 4) {
            grip.setPixel(x, y, black);
            grip.setPixel(x + 1, y, light);
            grip.setPixel(x, y + 1, light);
            grip.setPixel(x + 1, y + 1, white);
        }
        shift = (shift + 1) % 2;
    }
    return grip;
}
