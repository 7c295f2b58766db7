// The controls and windows on a screen with two device pixels per pixel (QT_SCALE_FACTOR=2):
// what they show there is compared with their drawing at scale 1, each pixel doubled. Lines,
// frames, fills and patterns must match it exactly; pictures must come from their doubled
// versions, at the place and size of the design. Other ratios are drawn into images of that
// ratio and must not blend colours.
#include "ControlTestSupport.h"
#include "controls/CheckBoxPictures.h"
#include "controls/ZULBevelPanel.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULLines.h"
#include "controls/ZULSimpleShape.h"
#include "rechner/MainWindowFixture.h"
#include "windows/common/ButtonPictures.h"
#include "windows/common/PrivateMembers.h"
#include "windows/common/WindowPictures.h"
#include "windows/infohelp/Form_IH.h"
#include "windows/infohelp/ProgramIcon.h"
#include "windows/rechner/StripClient.h"

#include <QGuiApplication>
#include <QSet>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

constexpr QRgb kHost = qRgb(40, 120, 90);

// The widget as it shows on its parent on this screen.
QImage OnScreen(QWidget* w) {
    return w->parentWidget()->grab(w->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The widget on its parent drawn into an image of the given pixel ratio.
QImage DrawnAt(QWidget* w, qreal ratio) {
    QImage image(static_cast<int>(std::ceil(w->width() * ratio)),
                 static_cast<int>(std::ceil(w->height() * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    w->parentWidget()->render(&image, QPoint(), QRegion(w->geometry()));
    image.setDevicePixelRatio(1);
    return image;
}

// Every pixel as an n × n block.
QImage Multiplied(const QImage& image, int n) {
    QImage out(image.width() * n, image.height() * n, QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            out.setPixel(x, y, image.pixel(x / n, y / n));
        }
    }
    return out;
}

QSet<QRgb> Colours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            colours.insert(image.pixel(x, y));
        }
    }
    return colours;
}

// Names the first differing pixel, or nothing when the images are the same.
std::string FirstDifference(const QImage& actual, const QImage& expected) {
    if (actual.size() != expected.size()) {
        return "size " + std::to_string(actual.width()) + "x" + std::to_string(actual.height());
    }
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
                       QString::number(actual.pixel(x, y) & 0xFFFFFF, 16).toStdString() +
                       " instead of " +
                       QString::number(expected.pixel(x, y) & 0xFFFFFF, 16).toStdString();
            }
        }
    }
    return {};
}

// At ratios between and beyond 1 and 2, nothing may be blended: every colour drawn is one the
// control draws at scale 1 or on this screen.
void ExpectNoBlendAtOtherRatios(QWidget* w, const std::string& what) {
    QSet<QRgb> known = Colours(DrawnAt(w, 1)) + Colours(OnScreen(w));
    for (qreal ratio : {1.25, 1.5, 3.0}) {
        const QImage drawn = DrawnAt(w, ratio);
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                ASSERT_TRUE(known.contains(drawn.pixel(x, y)))
                    << what << " at ratio " << ratio << ": new colour "
                    << QString::number(drawn.pixel(x, y) & 0xFFFFFF, 16).toStdString() << " at "
                    << x << "," << y;
            }
        }
    }
}

class HiDpi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 is not in effect";
        host = testsupport::MakeColouredHost(kHost);
        host->show();
    }
    std::unique_ptr<QWidget> host;
};

// A 6 × 6 glyph with a 2 × 2 red block. Drawn at scale 2 the red block grows into a slope:
// every red pixel of the design is red there too, plus some more; at other scales it is the
// block on the nearest device pixels.
TZULPicture SlopeGlyph() {
    const QRgb key = qRgb(255, 0, 255);
    const QRgb red = qRgb(255, 0, 0);
    QImage image(6, 6, QImage::Format_RGB32);
    image.fill(key);
    QImage doubled(12, 12, QImage::Format_RGB32);
    doubled.fill(key);
    for (int y = 2; y < 4; ++y) {
        for (int x = 2; x < 4; ++x) {
            image.setPixel(x, y, red);
        }
    }
    for (int y = 3; y < 9; ++y) {
        for (int x = 4; x < 8 + (y - 3) / 2; ++x) {
            doubled.setPixel(x, y, red);
        }
    }
    return {image, [image, doubled](qreal scale) {
                if (scale == 2.0) {
                    return doubled;
                }
                return image.scaled(static_cast<int>(std::ceil(6 * scale)),
                                    static_cast<int>(std::ceil(6 * scale)));
            }};
}

// Scale 1 doubled, with the glyph's doubled version where it has colour, in the colour the
// state shows the glyph in.
QImage ExpectedWithGlyph(const QImage& atOne, QPoint glyphAt, const TZULPicture& glyph) {
    QImage expected = Multiplied(atOne, 2);
    const QImage& design = glyph.Image();
    const QRgb key = design.pixel(0, design.height() - 1);
    QRgb shown = 0;
    for (int y = 0; y < design.height() && shown == 0; ++y) {
        for (int x = 0; x < design.width(); ++x) {
            if (design.pixel(x, y) != key) {
                shown = atOne.pixel(glyphAt.x() + x, glyphAt.y() + y);
                break;
            }
        }
    }
    const QImage& doubled = glyph.For(2.0);
    for (int y = 0; y < doubled.height(); ++y) {
        for (int x = 0; x < doubled.width(); ++x) {
            if (doubled.pixel(x, y) != key) {
                expected.setPixel(2 * glyphAt.x() + x, 2 * glyphAt.y() + y, shown);
            }
        }
    }
    return expected;
}

} // namespace

TEST_F(HiDpi, ButtonStatesMatchScaleOneWithTheDoubledGlyph) {
    struct Case {
        const char* name;
        TBStil edge;
        std::function<void(TZULButton&)> state;
    };
    const std::vector<Case> cases = {
        {"at rest, grey glyph", bs_rectangle, [](TZULButton&) {}},
        {"at rest, outline", bs_rectangle,
         [](TZULButton& b) { b.SetShowAllwaysSimpleBorder(true); }},
        {"under the pointer", bs_rectangle, [](TZULButton& b) { testsupport::Enter(&b); }},
        {"under the pointer, cut corners", bs_breakedrect,
         [](TZULButton& b) { testsupport::Enter(&b); }},
        {"under the pointer, architectural", bs_architectural,
         [](TZULButton& b) { testsupport::Enter(&b); }},
        {"held", bs_rectangle,
         [](TZULButton& b) {
             testsupport::Enter(&b);
             testsupport::Mouse(&b, QEvent::MouseButtonPress, {5, 5});
         }},
        {"down", bs_rectangle,
         [](TZULButton& b) {
             b.SetNormalFlat(false);
             b.SetDown(true);
         }},
        {"disabled and down", bs_rectangle,
         [](TZULButton& b) {
             b.SetNormalFlat(false);
             b.SetDown(true);
             b.setEnabled(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZULButton button(host.get());
        button.setGeometry(10, 10, 30, 24);
        button.SetCaptionPosition(tp_none);
        button.SetEdgestyle(c.edge);
        button.SetColorSpezialFrame(RGBColor(255, 179, 0));
        button.SetSimpleAnimation(false);
        button.SetGlyph(SlopeGlyph());
        button.show();
        c.state(button);
        const QImage atOne = DrawnAt(&button, 1);
        const QPoint glyphAt((30 - 6) / 2, (24 - 6) / 2);
        EXPECT_EQ(
            FirstDifference(OnScreen(&button), ExpectedWithGlyph(atOne, glyphAt, SlopeGlyph())),
            "");
        ExpectNoBlendAtOtherRatios(&button, c.name);
    }
}

TEST_F(HiDpi, CheckBoxesShowTheirPicturesDrawnForTheScale) {
    struct Case {
        const char* name;
        TCheckBoxStyle style;
        bool checked;
        bool enabled;
        TCheckBoxPicture picture;
    };
    const Case cases[] = {
        {"tick set", cs_Hook, true, true, TCheckBoxPicture::HookSet},
        {"tick empty", cs_Hook, false, true, TCheckBoxPicture::HookEmpty},
        {"tick disabled", cs_Hook, true, false, TCheckBoxPicture::HookDisabled},
        {"dot set", cs_Dot, true, true, TCheckBoxPicture::CircSet},
        {"dot empty", cs_Dot, false, true, TCheckBoxPicture::CircEmpty},
        {"dot disabled", cs_Dot, true, false, TCheckBoxPicture::CircDisabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TZULCheckBox box(host.get());
        box.setGeometry(10, 10, 20, 20);
        box.SetStyle(c.style);
        box.SetChecked(c.checked);
        box.setEnabled(c.enabled);
        box.show();
        // The picture sits at (4, 4); the round ones leave their margin colour out.
        QImage expected = Multiplied(DrawnAt(&box, 1), 2);
        const QImage doubled = DrawCheckBoxPicture(c.picture, 2.0);
        const QRgb margin = doubled.pixel(0, 23);
        for (int y = 0; y < 24; ++y) {
            for (int x = 0; x < 24; ++x) {
                const bool shows = c.style == cs_Hook || doubled.pixel(x, y) != margin;
                expected.setPixel(8 + x, 8 + y, shows ? doubled.pixel(x, y) : kHost);
            }
        }
        EXPECT_EQ(FirstDifference(OnScreen(&box), expected), "");
    }
}

TEST_F(HiDpi, DecorationLinesAreWholePixelsThick) {
    struct Case {
        const char* name;
        std::function<QWidget*(QWidget*)> make;
    };
    const std::vector<Case> cases = {
        {"frame",
         [](QWidget* parent) -> QWidget* {
             auto* lines = new TZULLines(parent);
             lines->setGeometry(5, 5, 40, 30);
             lines->SetLinien({ltlinks, ltoben, ltrechts, ltunten, ltMitteVertikal});
             lines->SetLinFarbe(clGray);
             lines->SetEckRadius(6);
             lines->SetRundeEcken({tec_TopLeft, tec_BottomRight});
             return lines;
         }},
        {"dotted line",
         [](QWidget* parent) -> QWidget* {
             auto* lines = new TZULLines(parent);
             lines->setGeometry(5, 5, 40, 3);
             lines->SetLinien({ltoben});
             lines->SetLinStyle(psDot);
             return lines;
         }},
        {"three pixels wide",
         [](QWidget* parent) -> QWidget* {
             auto* lines = new TZULLines(parent);
             lines->setGeometry(5, 5, 40, 30);
             lines->SetLinien({ltlinks, ltoben, ltrechts, ltunten});
             lines->SetLinDicke(3);
             return lines;
         }},
        {"panel with a top line",
         [](QWidget* parent) -> QWidget* {
             auto* panel = new TZULBevelPanel(parent);
             panel->setGeometry(5, 5, 60, 20);
             panel->SetOuterBorders({bp_top});
             return panel;
         }},
        {"shape with four borders",
         [](QWidget* parent) -> QWidget* {
             auto* shape = new TZULSimpleShape(parent);
             shape->setGeometry(5, 5, 50, 20);
             shape->SetBorderColor(clGray);
             shape->SetBorders({ssb_left, ssb_top, ssb_right, ssb_bottom});
             return shape;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QWidget> control(c.make(host.get()));
        control->show();
        EXPECT_EQ(
            FirstDifference(OnScreen(control.get()), Multiplied(DrawnAt(control.get(), 1), 2)), "");
        EXPECT_EQ(
            FirstDifference(DrawnAt(control.get(), 3), Multiplied(DrawnAt(control.get(), 1), 3)),
            "");
        ExpectNoBlendAtOtherRatios(control.get(), c.name);
    }
}

TEST_F(MainWindow, OnADoubleDensityScreenEveryButtonShowsItsDrawingForTheScale) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 is not in effect";
    QList<TZULButton*> buttons = form->findChildren<TZULButton*>();
    for (TZULButton* b : log->findChildren<TZULButton*>()) {
        buttons.push_back(b);
    }
    log->show();
    int checked = 0;
    for (TZULButton* button : buttons) {
        if (!button->isVisible() || !button->isEnabled() || button->Down() ||
            button->Glyph().width() < 2) {
            continue;
        }
        SCOPED_TRACE(button->toolTip().toStdString());
        const TZULPicture& glyph = button->GlyphPicture();
        const QImage drawn = glyph.For(2.0).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(drawn.size(), glyph.Image().size() * 2);
        // Where the glyph lies, found in the drawing at scale 1.
        const QImage atOne = DrawnAt(button, 1);
        const QImage& design = glyph.Image();
        const QRgb key = design.pixel(0, design.height() - 1);
        QPoint at(-1, -1);
        for (int y = 0; y + design.height() <= atOne.height() && at.x() < 0; ++y) {
            for (int x = 0; x + design.width() <= atOne.width() && at.x() < 0; ++x) {
                bool fits = true;
                for (int j = 0; j < design.height() && fits; ++j) {
                    for (int i = 0; i < design.width() && fits; ++i) {
                        const QRgb p = design.pixel(i, j);
                        fits = p == key || atOne.pixel(x + i, y + j) == (p | 0xFF000000u);
                    }
                }
                if (fits) {
                    at = QPoint(x, y);
                }
            }
        }
        ASSERT_NE(at, QPoint(-1, -1)) << "the glyph is not drawn in colour at scale 1";
        // Every opaque pixel of the drawing shows as it is, at twice the glyph's place.
        const QImage screen = OnScreen(button);
        int opaque = 0;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                if (qAlpha(drawn.pixel(x, y)) == 255) {
                    ASSERT_EQ(screen.pixel(2 * at.x() + x, 2 * at.y() + y), drawn.pixel(x, y))
                        << "at " << x << "," << y << " of the drawing";
                    ++opaque;
                }
            }
        }
        EXPECT_GT(opaque, 0);
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

// Each button picture drawn for another scale: its size is the design's times the scale,
// rounded up; where the design is one colour edge to edge across a whole straight stretch
// (frames, bars, the flat sides of triangles), the drawing has no half-covered pixel row or
// column there; and after drawing it for two scales in turn, as a window moved between
// screens does, each is the drawing for its own scale.
TEST(HiDpiButtonPictures, AreDrawnForEachScaleWithStraightEdgesOnWholePixels) {
    const char* const names[] = {
        "1durchx", "square", "xy",    "wurzel", "pi",    "klammer",    "sin",        "cos",
        "tan",     "arctan", "mplus", "mr",     "clear", "percent",    "festwert",   "liste",
        "qix",     "big",    "small", "close",  "info",  "fontbigger", "fontsmaller"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const TZULPicture picture = ButtonPicture(QStringLiteral(":/rechner"), name);
        ASSERT_FALSE(picture.isNull());
        for (const qreal scale : {1.25, 1.5, 2.0, 3.0}) {
            const QImage& drawn = picture.For(scale);
            EXPECT_EQ(drawn.size(), QSize(static_cast<int>(std::ceil(picture.width() * scale)),
                                          static_cast<int>(std::ceil(picture.height() * scale))))
                << scale;
            EXPECT_EQ(drawn.devicePixelRatio(), scale);
        }
        EXPECT_EQ(picture.For(1.5).devicePixelRatio(), 1.5);
    }
    // Pictures made of bars and frames only: nothing of them may be half covered.
    for (const char* name : {"festwert", "liste"}) {
        SCOPED_TRACE(name);
        const TZULPicture picture = ButtonPicture(QStringLiteral(":/rechner"), name);
        for (const qreal scale : {1.25, 1.5, 3.0}) {
            const QImage drawn = picture.For(scale).convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < drawn.height(); ++y) {
                for (int x = 0; x < drawn.width(); ++x) {
                    const int alpha = qAlpha(drawn.pixel(x, y));
                    ASSERT_TRUE(alpha == 0 || alpha == 255)
                        << "blended edge at " << x << "," << y << " at " << scale;
                }
            }
        }
    }
}

TEST_F(MainWindow, OnADoubleDensityScreenTheGripShowsItsDoubledDots) {
    QWidget* client = ui->Client;
    ASSERT_NE(client, nullptr);
    const QImage screen =
        client->grab(QRect(0, 0, 11, 40)).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage grip = GripStrip(2);
    const QRgb silver = qRgb(192, 192, 192);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 22; ++x) {
            if (grip.pixel(x, y) != silver) {
                ASSERT_EQ(screen.pixel(x, y), grip.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(HiDpiInfoWindow, PaintsTheIconFromItsDrawingAtTwiceTheSize) {
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "QT_SCALE_FACTOR=2 is not in effect";
    TForm_IH form(nullptr);
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage icon(ProgramIconResource(64));
    ASSERT_EQ(icon.size(), QSize(64, 64));
    // The icon's 32 × 32 place at 12, 12 holds the 64-pixel drawing, pixel for pixel.
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            if (qAlpha(icon.pixel(x, y)) == 255) {
                ASSERT_EQ(shot.pixel(24 + x, 24 + y), icon.pixel(x, y)) << x << "," << y;
            }
        }
    }
}
