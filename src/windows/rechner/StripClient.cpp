/*
 * Paints the strip's client area in three layers: the band picture down to the height BandBottom
 * reports, the button-face colour below it, and the grip picture at the top-left corner. The
 * grip's silver pixels are made transparent once, at construction, so the band shows through them.
 */
#include "windows/rechner/StripClient.h"

#include "base/Colors.h"
#include "base/qt/QtBase.h"
#include "windows/common/WindowPictures.h"

#include <QPainter>

namespace {

// The grip strip is drawn with its silver left out.
QImage WithoutSilver(const QImage& picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QRgb silver = qRgb(192, 192, 192);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == silver) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return image;
}

} // namespace

TStripClient::TStripClient(QWidget* parent)
    : QWidget(parent), band_(BackgroundBandPicture()),
      grip_(GripStripPicture().Converted(WithoutSilver)) {}

void TStripClient::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Without a BandBottom handler the band fills the whole height, and the face rectangle below
    // it has zero height.
    const int bandBottom = BandBottom ? BandBottom() : height();
    band_.Draw(painter, QRect(0, 0, width(), bandBottom));
    painter.fillRect(QRect(0, bandBottom, width(), height() - bandBottom), ToQColor(clBtnFace));
    grip_.Draw(painter, 0, 0);
}
