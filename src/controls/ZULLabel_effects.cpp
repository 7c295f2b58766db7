// The pre-rendered text effects of TZULLabel (glow, raised, lowered) and the path shortener
// of its file-path type.
#include "base/qt/QtBase.h"
#include "controls/ZULLabel.h"

#include <QPainter>
#include <array>

using namespace ZULCanvas;

namespace {

struct Neighbour {
    int dx;
    int dy;
    bool lightWhenRaised; // raised: light on the upper left sides, dark on the lower right
};

// The order matters: a later write to the same pixel wins.
constexpr std::array<Neighbour, 8> kNeighbours{{
    {-1, 0, true},  // left
    {1, 0, false},  // right
    {0, -1, true},  // above
    {-1, -1, true}, // above-left
    {1, -1, false}, // above-right
    {0, 1, false},  // below
    {-1, 1, false}, // below-left
    {1, 1, false},  // below-right
}};

constexpr QRgb kLight = 0xFFFFFFFF;
constexpr QRgb kDark = 0xFF808080;

} // namespace

void TZULLabel::BuildEffectPicture() {
    // Text pixels are found by their pure black colour, so the text is drawn without
    // anti-aliasing.
    QFont font = font_;
    font.setStyleStrategy(QFont::NoAntialias);
    const QString text = ToQString(caption_);
    QImage pic(TextWidth(font, text) + 8, TextHeight(font) + 8, QImage::Format_RGB32);
    pic.fill(ToQColor(clBtnFace));
    {
        QPainter p(&pic);
        p.setFont(font);
        TextOut(p, 4, 4, text, clBlack);
    }

    // The stored bytes of ColorGlow, a system colour's index bytes included.
    const QRgb glow = qRgb(RedOf(colorGlow_), GreenOf(colorGlow_), BlueOf(colorGlow_));
    const int w = pic.width();
    const int h = pic.height();
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const QRgb c = pic.pixel(x, y);
            if (qRed(c) + qGreen(c) + qBlue(c) != 0) {
                continue;
            }
            for (const Neighbour& n : kNeighbours) {
                const int nx = x + n.dx;
                const int ny = y + n.dy;
                if (nx < 0 || nx >= w || ny < 0 || ny >= h || qBlue(pic.pixel(nx, ny)) == 0) {
                    continue;
                }
                QRgb colour = glow;
                if (labelTyp_ == ltraised) {
                    colour = n.lightWhenRaised ? kLight : kDark;
                } else if (labelTyp_ == ltlowered) {
                    colour = n.lightWhenRaised ? kDark : kLight;
                }
                pic.setPixel(nx, ny, colour);
            }
        }
    }
    QPainter p(&pic);
    p.setFont(font);
    TextOut(p, 4, 4, text, fontColor_);
    p.end();
    effect_ = pic;
}

namespace {

// "\a\b\" -> "\...\b\" -> "\...\": the first folder left of the ellipsis folder goes.
QString CutFirstFolder(QString dir, QChar sep) {
    if (dir == QString(sep)) {
        return {};
    }
    const bool root = dir.startsWith(sep);
    if (root) {
        dir.remove(0, 1);
    }
    const QString ellipsisFolder = QStringLiteral("...") + sep;
    if (dir.startsWith(ellipsisFolder)) {
        dir.remove(0, ellipsisFolder.size());
    }
    const qsizetype next = dir.indexOf(sep);
    dir = next >= 0 ? ellipsisFolder + dir.mid(next + 1) : QString();
    return root ? sep + dir : dir;
}

} // namespace

QString ZULLabelMinimizePath(const QString& path, const QFont& font, int limit) {
    const QChar sep = path.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    const qsizetype lastSep = path.lastIndexOf(sep);
    QString dir = path.left(lastSep + 1);
    const QString name = path.mid(lastSep + 1);
    QString drive;
    if (dir.size() >= 2 && dir[1] == QLatin1Char(':')) {
        drive = dir.left(2);
        dir.remove(0, 2);
    }
    const QString rootEllipsis = sep + QStringLiteral("...") + sep;
    QString result = path;
    while ((!dir.isEmpty() || !drive.isEmpty()) && TextWidth(font, result) > limit) {
        if (dir == rootEllipsis) {
            drive.clear();
            dir = QStringLiteral("...") + sep;
        } else if (dir.isEmpty()) {
            drive.clear();
        } else {
            dir = CutFirstFolder(dir, sep);
        }
        result = drive + dir + name;
    }
    return result;
}
