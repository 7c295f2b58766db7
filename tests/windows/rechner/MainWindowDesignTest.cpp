// The buttons of the main window and the log window as a user sees them at rest: each
// picture whole (nothing pushed out of its button) and in its own colours.
#include "MainWindowFixture.h"
#include "base/qt/QtBase.h"
#include "controls/ZULButton.h"
#include "controls/ZULLabel.h"
#include "windows/perslist/Form_PListe.h"

#include <QHash>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// The most frequent colour of a glyph other than its transparent bottom-left colour, and how
// often it occurs.
std::pair<QRgb, int> MainColour(const QImage& glyph) {
    const QImage img = glyph.convertToFormat(QImage::Format_RGB32);
    const QRgb key = img.pixel(0, img.height() - 1);
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != key) {
                ++counts[img.pixel(x, y)];
            }
        }
    }
    std::pair<QRgb, int> best{0, 0};
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best.second) {
            best = {it.key(), it.value()};
        }
    }
    return best;
}

int Count(const QImage& img, QRgb colour) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            n += img.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

void ExpectWholePicturesInColour(const QWidget& window) {
    for (TZULButton* button : window.findChildren<TZULButton*>()) {
        if (!button->isEnabled() || button->Glyph().width() < 2) {
            continue;
        }
        const auto [colour, inGlyph] = MainColour(button->Glyph());
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(Count(shown, colour | 0xFF000000u), inGlyph)
            << "button at " << button->x() << "," << button->y() << " of "
            << button->parentWidget()->metaObject()->className();
    }
}

TEST_F(MainWindow, ButtonPicturesShowWholeAndInColourAtRest) {
    ExpectWholePicturesInColour(*form);
    ExpectWholePicturesInColour(*log);
}

// The result fields: a grey frame on the button face and the value in blue, ending three
// pixels before the right edge.
TEST_F(MainWindow, ResultFieldsAreFramedRightAlignedAndBlue) {
    for (TZULLabel* field : {percentUi->lbl_przt, percentUi->lbl_BRNE, fixedUi->lbl_FWPlusMinus}) {
        field->SetCaption("12,50");
        const QImage shown = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb frame = QColor(ToQColor(clBtnShadow)).rgb();
        EXPECT_EQ(shown.pixel(0, 0), frame);
        EXPECT_EQ(shown.pixel(shown.width() - 1, shown.height() - 1), frame);
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() - 3),
                  QColor(ToQColor(clBtnFace)).rgb());
        int rightmostBlue = -1;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c(shown.pixel(x, y));
                if (c.blue() > 200 && c.red() < 100 && c.green() < 100) {
                    rightmostBlue = std::max(rightmostBlue, x);
                }
            }
        }
        EXPECT_GT(rightmostBlue, shown.width() - 8);
        EXPECT_LT(rightmostBlue, shown.width() - 3);
    }
}

} // namespace
