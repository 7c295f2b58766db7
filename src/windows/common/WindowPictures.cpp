#include "windows/common/WindowPictures.h"

#include <algorithm>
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

// The grey at a row of the design, which may lie between two design rows.
int BandGrey(double row) {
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

// The device pixels a design length covers at a scale.
int DeviceLength(int length, qreal scale) {
    return static_cast<int>(std::ceil(length * scale - 1e-9));
}

// The device pixel a design position falls on.
int DevicePosition(int position, qreal scale) {
    return static_cast<int>(std::lround(position * scale));
}

} // namespace

QImage BackgroundBand(qreal scale) {
    QImage band(DeviceLength(kBandWidth, scale), DeviceLength(kBandHeight, scale),
                QImage::Format_RGB32);
    band.setDevicePixelRatio(scale);
    for (int y = 0; y < band.height(); ++y) {
        // The design row under the middle of this device row.
        const int g = BandGrey((y + 0.5) / scale - 0.5);
        // Whole rows at once: pixel by pixel, this was a noticeable part of the start.
        auto* row = reinterpret_cast<QRgb*>(band.scanLine(y));
        std::fill(row, row + band.width(), qRgb(g, g, g));
    }
    return band;
}

QImage GripStrip(qreal scale) {
    QImage grip(DeviceLength(kGripWidth, scale), DeviceLength(kGripHeight, scale),
                QImage::Format_RGB32);
    grip.setDevicePixelRatio(scale);
    grip.fill(qRgb(kSilver, kSilver, kSilver));
    // Each dot: black at the top left, grey 224 on the diagonal, white at the bottom right, so
    // it reads as a small raised stud. At scale 1 that is one black pixel, two grey ones and
    // one white one. Its sides lie on the device pixels nearest to the design's.
    const QRgb black = qRgb(0, 0, 0);
    const QRgb light = qRgb(224, 224, 224);
    const QRgb white = qRgb(255, 255, 255);
    int shift = 0;
    for (int y = 1; y + 1 < kGripHeight; y += 3) {
        const int top = DevicePosition(y, scale);
        const int high = DevicePosition(y + 2, scale) - top;
        for (int x = 1 + shift; x + 1 < kGripWidth; x += 4) {
            const int left = DevicePosition(x, scale);
            const int wide = DevicePosition(x + 2, scale) - left;
            for (int j = 0; j < high; ++j) {
                for (int i = 0; i < wide; ++i) {
                    // Where the pixel's middle lies across the dot, 1 on its falling diagonal.
                    const double across = (i + 0.5) / wide + (j + 0.5) / high;
                    const double band = 0.5 / std::max(wide, high);
                    grip.setPixel(left + i, top + j,
                                  across < 1 - band    ? black
                                  : across <= 1 + band ? light
                                                       : white);
                }
            }
        }
        shift = (shift + 1) % 2;
    }
    return grip;
}

TZULPicture BackgroundBandPicture() {
    return {BackgroundBand(1), [](qreal scale) { return BackgroundBand(scale); }};
}

TZULPicture GripStripPicture() {
    return {GripStrip(1), [](qreal scale) { return GripStrip(scale); }};
}
