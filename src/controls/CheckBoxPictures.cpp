#include "controls/CheckBoxPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <utility>

namespace {

constexpr int kSize = 12;
constexpr QRgb kFrame = 0x808080;
constexpr QRgb kWhite = 0xFFFFFF;
// The round pictures' margin, shown as transparent.
constexpr QRgb kMargin = 0xE0E0E0;
// Samples per device pixel and axis where a shape covers part of a pixel.
constexpr int kSamples = 4;

// The tick's centre line in design units (pixel centres at .5) and its stroke width.
constexpr std::array<std::pair<double, double>, 3> kTickLine = {
    {{2.6, 5.9}, {5.5, 8.2}, {9.6, 3.3}}};
constexpr double kTickWidth = 1.5;

// Rounds halves to even, as the design bitmaps' shading was computed.
int Round(double value) {
    return static_cast<int>(std::nearbyint(value));
}

QRgb Grey(double level) {
    const int l = std::clamp(Round(level), 0, 255);
    return static_cast<QRgb>(l) * 0x010101u;
}

// Colour a with `share` (0..1) of colour b mixed in.
QRgb Blend(QRgb a, QRgb b, double share) {
    QRgb mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = ((a >> shift) & 0xFF) * (1 - share) + ((b >> shift) & 0xFF) * share;
        mixed |= static_cast<QRgb>(Round(channel)) << shift;
    }
    return mixed;
}

using TInside = std::function<bool(double u, double v)>;

class TCanvas {
public:
    TCanvas(qreal scale, QRgb colour)
        : scale_(scale), n_(static_cast<int>(std::ceil(kSize * scale - 1e-9))),
          border_(std::max(1, Round(scale))), image_(n_, n_, QImage::Format_RGB32) {
        image_.fill(colour | 0xFF000000u);
    }

    int Size() const { return n_; }
    // The device pixels of one design pixel's width along an edge.
    int Border() const { return border_; }
    qreal Scale() const { return scale_; }
    QImage Finished() { return std::move(image_); }

    QRgb At(int x, int y) const { return image_.pixel(x, y) & 0xFFFFFFu; }
    void Set(int x, int y, QRgb colour) { image_.setPixel(x, y, colour | 0xFF000000u); }

    // How many design pixels' widths of border lie between device pixel (x, y) and the edge.
    int EdgeDistance(int x, int y) const { return std::min({x, y, n_ - 1 - x, n_ - 1 - y}); }

    // Where the centre of device pixel x lies in design pixels (pixel x at scale 1).
    double DesignPosition(int x) const { return (x + 0.5) / scale_ - 0.5; }

    // The share of device pixel (x, y) inside a shape given in design units.
    double Coverage(int x, int y, const TInside& inside) const {
        int hits = 0;
        for (int sy = 0; sy < kSamples; ++sy) {
            for (int sx = 0; sx < kSamples; ++sx) {
                hits += inside((x + (sx + 0.5) / kSamples) / scale_,
                               (y + (sy + 0.5) / kSamples) / scale_)
                            ? 1
                            : 0;
            }
        }
        return static_cast<double>(hits) / (kSamples * kSamples);
    }

    // Fills the pixels inside the shape, mixing its edge with `background`, within the
    // device pixels from..to-1 on both axes.
    void Shape(const TInside& inside, QRgb colour, QRgb background, int from, int to) {
        for (int y = from; y < to; ++y) {
            for (int x = from; x < to; ++x) {
                const double share = Coverage(x, y, inside);
                if (share > 0) {
                    Set(x, y, Blend(background, colour, share));
                }
            }
        }
    }

private:
    qreal scale_;
    int n_;
    int border_;
    QImage image_;
};

// The interior in a frame one design pixel wide.
TCanvas Framed(qreal scale, QRgb interior) {
    TCanvas canvas(scale, interior);
    for (int y = 0; y < canvas.Size(); ++y) {
        for (int x = 0; x < canvas.Size(); ++x) {
            if (canvas.EdgeDistance(x, y) < canvas.Border()) {
                canvas.Set(x, y, kFrame);
            }
        }
    }
    return canvas;
}

bool NearTick(double u, double v) {
    for (std::size_t i = 0; i + 1 < kTickLine.size(); ++i) {
        const auto [x0, y0] = kTickLine[i];
        const auto [x1, y1] = kTickLine[i + 1];
        const double dx = x1 - x0;
        const double dy = y1 - y0;
        const double t =
            std::clamp(((u - x0) * dx + (v - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        if (std::hypot(u - x0 - t * dx, v - y0 - t * dy) <= kTickWidth / 2) {
            return true;
        }
    }
    return false;
}

void Tick(TCanvas& canvas, QRgb colour, QRgb background) {
    canvas.Shape(NearTick, colour, background, canvas.Border(), canvas.Size() - canvas.Border());
}

QImage HookSet(qreal scale) {
    TCanvas canvas = Framed(scale, kWhite);
    Tick(canvas, 0x2F2FFE, kWhite);
    return canvas.Finished();
}

QImage HookEmpty(qreal scale) {
    TCanvas canvas = Framed(scale, kWhite);
    const int from = canvas.Border();
    const int to = canvas.Size() - canvas.Border();
    for (int y = from; y < to; ++y) {
        for (int x = from; x < to; ++x) {
            const double d = canvas.DesignPosition(x) + canvas.DesignPosition(y);
            // Faint shading towards the lower right corner, 0xEE down to 0xCF.
            if (d >= 14) {
                canvas.Set(x, y, Grey(0xEE - (d - 14) * (0xEE - 0xCF) / 6));
            }
        }
    }
    return canvas.Finished();
}

QImage HookDisabled(qreal scale) {
    TCanvas canvas = Framed(scale, 0xF2F2F2);
    for (int y = 0; y < canvas.Size(); ++y) {
        for (int x = 0; x < canvas.Size(); ++x) {
            const int edge = canvas.EdgeDistance(x, y);
            if (edge >= canvas.Border() && edge < 2 * canvas.Border()) {
                canvas.Set(x, y, kWhite);
            }
        }
    }
    Tick(canvas, kFrame, 0xF2F2F2);
    return canvas.Finished();
}

// A smoothed ring over design pixels 1 to 10, darkest at the right and bottom.
TCanvas Ring(qreal scale, QRgb inside, double lightest) {
    TCanvas canvas(scale, kMargin);
    const double centre = kSize / 2.0;
    for (int y = 0; y < canvas.Size(); ++y) {
        for (int x = 0; x < canvas.Size(); ++x) {
            int hits = 0;
            int inner = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double r = std::hypot((x + (sx + 0.5) / kSamples) / scale - centre,
                                                (y + (sy + 0.5) / kSamples) / scale - centre);
                    if (r >= 4.0 && r <= 5.0) {
                        ++hits;
                    } else if (r < 4.0) {
                        ++inner;
                    }
                }
            }
            const double share = static_cast<double>(hits) / (kSamples * kSamples);
            if (inner >= kSamples * kSamples / 2) {
                canvas.Set(x, y, inside);
            }
            if (share >= 0.2) {
                const double dx = (x + 0.5) / scale - centre;
                const double dy = (y + 0.5) / scale - centre;
                const double t = std::clamp((dx + dy) / 10 + 0.5, 0.0, 1.0);
                const double shade = lightest - t * (lightest - 0x80);
                canvas.Set(x, y, Grey(lightest - share * (lightest - shade)));
            }
        }
    }
    return canvas;
}

QImage Dotted(TCanvas canvas, double radius, QRgb colour, QRgb background) {
    const double centre = kSize / 2.0;
    canvas.Shape([&](double u, double v) { return std::hypot(u - centre, v - centre) <= radius; },
                 colour, background, 0, canvas.Size());
    return canvas.Finished();
}

} // namespace

QImage DrawCheckBoxPicture(TCheckBoxPicture picture, qreal scale) {
    switch (picture) {
    case TCheckBoxPicture::HookSet:
        return HookSet(scale);
    case TCheckBoxPicture::HookEmpty:
        return HookEmpty(scale);
    case TCheckBoxPicture::HookDisabled:
        return HookDisabled(scale);
    case TCheckBoxPicture::CircSet:
        return Dotted(Ring(scale, kWhite, 0xD3), 3.0, 0x0000FF, kWhite);
    case TCheckBoxPicture::CircEmpty:
        return Ring(scale, kWhite, 0xD3).Finished();
    case TCheckBoxPicture::CircDisabled:
        return Dotted(Ring(scale, kMargin, 0xDE), 2.2, 0xC0C0C0, 0xDADADA);
    }
    return {};
}
