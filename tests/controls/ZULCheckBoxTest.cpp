/*
 * Checks how TZULCheckBox paints and reacts to the mouse. Tests grab the box or its red host and
 * compare pixels with stored resource pictures or with a picture built by Expected. Each test gets
 * a fresh host and a box parented to it, so Qt's parent ownership frees the box with the host. The
 * drawing tests fix where the picture cell and caption go in the default, right-hand and clipped
 * layouts. The behaviour tests show that mouse releases toggle the state and raise OnChange, and
 * that siblings sharing a group index act as radio buttons.
 */
#include "controls/ZULCheckBox.h"

#include "ControlTestSupport.h"
#include "base/qt/QtBase.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

using namespace testsupport;

// These are the tick's pixels inside the 12 × 12 hook pictures, relative to the picture's top-left
// corner.
const QPoint kTick[] = {{9, 3}, {8, 4}, {9, 4}, {3, 5}, {7, 5}, {8, 5}, {2, 6}, {3, 6},
                        {4, 6}, {6, 6}, {7, 6}, {4, 7}, {5, 7}, {6, 7}, {5, 8}};

class CheckBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The red host fill shows through wherever the box leaves pixels unpainted, which the
        // dot-picture test relies on.
        host = MakeColouredHost(qRgb(255, 0, 0));
        box = new TZULCheckBox(host.get());
    }

    // Loads a picture from the Qt resource prefix :/checkbox and converts it to RGB32 so its
    // pixels compare directly with grabbed images.
    QImage Picture(const char* name) const {
        return QImage(QStringLiteral(":/checkbox/%1.png").arg(QLatin1String(name)))
            .convertToFormat(QImage::Format_RGB32);
    }
    // A white box with `picture` at (px, py) and `text` with its cell top-left at (tx, ty).
    QImage Expected(QSize size, const QImage& picture, QPoint at, const QString& text, int tx,
                    int ty) const {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.drawImage(at, picture);
        p.setFont(box->font());
        p.setPen(Qt::black);
        // drawText takes the baseline, so adding the ascent puts the top of the caption's text
        // cell at ty.
        p.drawText(tx, ty + QFontMetrics(box->font()).ascent(), text);
        return img;
    }

    static bool HasPixel(const QImage& img, QRgb colour) {
        for (int y = 0; y < img.height(); ++y) {
            // Starts at column 16, the first column after a 12-pixel picture placed at x 4, so
            // only caption pixels can match.
            for (int x = 16; x < img.width(); ++x) { // right of the picture
                if (img.pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    std::unique_ptr<QWidget> host;
    TZULCheckBox* box = nullptr;
};

TEST_F(CheckBoxTest, TickPicturesHoldTheListedPixels) {
    const QImage set = Picture("CB_HOOKSET");
    const QImage grey = Picture("CB_HOOKNA");
    ASSERT_EQ(set.size(), QSize(12, 12));
    for (const QPoint pt : kTick) {
        EXPECT_EQ(set.pixel(pt), qRgb(0x2F, 0x2F, 0xFE)) << pt.x() << "," << pt.y();
        EXPECT_EQ(grey.pixel(pt), qRgb(0x80, 0x80, 0x80)) << pt.x() << "," << pt.y();
    }
    EXPECT_EQ(set.pixel(5, 9), qRgb(0xC0, 0xBF, 0xFD));
    for (const char* name : {"CB_HOOKSET", "CB_HOOKLEER", "CB_HOOKNA"}) {
        const QImage pic = Picture(name);
        EXPECT_EQ(pic.pixel(0, 0), qRgb(0x80, 0x80, 0x80)) << name;
        EXPECT_EQ(pic.pixel(11, 11), qRgb(0x80, 0x80, 0x80)) << name;
    }
    for (const char* name : {"CB_CIRCSET", "CB_CIRCLEER", "CB_CIRCNA"}) {
        const QImage pic = Picture(name);
        EXPECT_EQ(pic.size(), QSize(12, 12)) << name;
        EXPECT_EQ(pic.pixel(0, 11), qRgb(0xE0, 0xE0, 0xE0)) << name;
    }
    EXPECT_EQ(Picture("CB_CIRCSET").pixel(5, 5), qRgb(0, 0, 0xFF));
}

TEST_F(CheckBoxTest, DefaultLayoutPictureAtFourCaptionAtTwenty) {
    // A 20-pixel-high box centres the 12-pixel picture at (20 - 12) / 2 = 4 on both axes; the
    // caption starts at x 20 and is centred by font height.
    EXPECT_EQ(box->size(), QSize(80, 20));
    box->SetBackgroundOpak(true);
    box->SetBackgroundColor(clWhite);
    box->SetCaption("Kopieren");
    const int top = (20 - QFontMetrics(box->font()).height()) / 2;
    EXPECT_EQ(Grab(box), Expected(box->size(), Picture("CB_HOOKLEER"), {4, 4},
                                  QStringLiteral("Kopieren"), 20, top));
    box->SetChecked(true);
    // SetYKorrekturText moves the caption down by its value while the picture stays at (4, 4).
    box->SetYKorrekturText(2);
    EXPECT_EQ(Grab(box), Expected(box->size(), Picture("CB_HOOKSET"), {4, 4},
                                  QStringLiteral("Kopieren"), 20, top + 2));
}

TEST_F(CheckBoxTest, RightHandPutsPictureAtTheRightEdge) {
    box->resize(140, 20);
    box->SetBackgroundOpak(true);
    box->SetBackgroundColor(clWhite);
    box->SetRightHand(true);
    box->SetCaption("Nur lesen");
    const int w = QFontMetrics(box->font()).horizontalAdvance(QStringLiteral("Nur lesen"));
    const int top = (20 - QFontMetrics(box->font()).height()) / 2;
    // With width 140 the picture sits at 140 - 4 - 12 = 124, and the caption ends at 120, four
    // pixels before it, so it starts at 120 minus its advance.
    EXPECT_EQ(Grab(box), Expected(box->size(), Picture("CB_HOOKLEER"), {124, 4},
                                  QStringLiteral("Nur lesen"), 120 - w, top));
}

TEST_F(CheckBoxTest, LowBoxClipsThePicture) {
    box->resize(80, 9); // (9 - 12) / 2 truncates to -1
    const QImage img = Grab(box);
    const QImage pic = Picture("CB_HOOKLEER");
    // The horizontal offset follows the vertical one, so the picture lands at (-1, -1) and grabbed
    // pixel (x, y) shows picture pixel (x + 1, y + 1). Columns stop at 10, where the picture's
    // last column falls.
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 11; ++x) {
            EXPECT_EQ(img.pixel(x, y), pic.pixel(x + 1, y + 1)) << x << "," << y;
        }
    }
}

TEST_F(CheckBoxTest, DotPicturesLetTheParentShowThrough) {
    box->SetStyle(cs_Dot);
    box->SetChecked(true);
    box->setEnabled(false);
    // The host is grabbed rather than the box so the transparent parts of the dot picture show the
    // red fill.
    QImage img = Grab(host.get());
    EXPECT_EQ(img.pixel(4, 4), qRgb(255, 0, 0));         // corner of the cell
    EXPECT_EQ(img.pixel(4 + 3, 4 + 5), qRgb(255, 0, 0)); // inside the disabled ring
    EXPECT_EQ(img.pixel(4 + 5, 4 + 5), qRgb(0xC0, 0xC0, 0xC0));

    // The hook picture paints the cell corner grey instead of letting the red through.
    box->SetStyle(cs_Hook);
    img = Grab(host.get());
    EXPECT_EQ(img.pixel(4, 4), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(img.pixel(4 + 5, 4 + 8), qRgb(0x80, 0x80, 0x80)); // the grey tick
}

TEST_F(CheckBoxTest, Look3DDrawsTheSame) {
    box->SetCaption("Text");
    const QImage flat = Grab(host.get());
    box->SetLook3D(true);
    EXPECT_EQ(Grab(host.get()), flat);
}

TEST_F(CheckBoxTest, ReleaseTogglesAndRaisesOnChangeCodeDoesNot) {
    int changes = 0;
    box->OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, box);
        ++changes;
    };
    // Writes from code change the state without raising OnChange.
    box->SetChecked(true);
    box->SetChecked(false);
    EXPECT_EQ(changes, 0);

    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(box->Checked());
    // The right button toggles on release just as the left does.
    QTest::mouseClick(box, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(changes, 2);

    // A double click as the platform delivers it: press, release, double click, release.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    // The click above turned the box on (third change). This double-click event then acts as a
    // press whose release turns it off again (fourth change).
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), box->mapToGlobal(QPointF(5, 5)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &dbl);
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(changes, 4);
}

TEST_F(CheckBoxTest, ReleaseOutsideTogglesOnlyForTheLeftButton) {
    QFont font = box->font();
    // Without antialiasing the caption is drawn in exact colours, so a search for pure blue finds
    // only caption pixels drawn in that colour.
    font.setStyleStrategy(QFont::NoAntialias);
    box->setFont(font);
    box->SetCaption("Text");
    EXPECT_FALSE(HasPixel(Grab(box), qRgb(0, 0, 255)));
    QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(box->Pressed());
    // A left release far outside the box still toggles it and ends the pressed state.
    QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_TRUE(box->Checked());
    EXPECT_FALSE(box->Pressed());

    int changes = 0;
    box->OnChange = [&](QObject*) { ++changes; };
    QTest::mousePress(box, Qt::RightButton, {}, QPoint(5, 5));
    // A right release outside leaves the box unchanged and still pressed, and raises no OnChange.
    QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(200, 100));
    EXPECT_TRUE(box->Checked());
    EXPECT_TRUE(box->Pressed());
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(HasPixel(Grab(box), qRgb(0, 0, 255))); // the caption stays in HookColor
    // Because the pressed state survived, a later right release inside completes the toggle.
    QTest::mouseRelease(box, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_FALSE(box->Checked());
    EXPECT_FALSE(box->Pressed());
    EXPECT_EQ(changes, 1);
}

TEST_F(CheckBoxTest, DisabledBoxIgnoresTheMouse) {
    box->setEnabled(false);
    int changes = 0;
    box->OnChange = [&](QObject*) { ++changes; };
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(changes, 0);
}

TEST_F(CheckBoxTest, RadioGroupOfSiblings) {
    // The three boxes form a group because they share a parent and group index 3. independent
    // keeps its default index and elsewhere has another parent, so the group never touches either.
    TZULCheckBox* group[3] = {box, new TZULCheckBox(host.get()), new TZULCheckBox(host.get())};
    auto* independent = new TZULCheckBox(host.get());
    QWidget other(host.get());
    auto* elsewhere = new TZULCheckBox(&other);
    int changes[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        group[i]->SetGroupIndex(3);
        group[i]->OnChange = [&changes, i](QObject*) { ++changes[i]; };
    }
    elsewhere->SetGroupIndex(3);
    elsewhere->SetChecked(true);
    independent->SetChecked(true);
    // Checking group[2] from code clears group[0] without raising OnChange for either.
    group[0]->SetChecked(true);
    group[2]->SetChecked(true);
    EXPECT_FALSE(group[0]->Checked()); // cleared by the write to the third box
    group[1]->SetAutoBoldRadioButton(true);

    // Clicking group[1] checks it and clears group[2], and only the clicked box reports a change.
    // With AutoBoldRadioButton set, its font turns bold while the others stay regular.
    QTest::mouseClick(group[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(group[0]->Checked());
    EXPECT_TRUE(group[1]->Checked());
    EXPECT_FALSE(group[2]->Checked());
    EXPECT_TRUE(independent->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    EXPECT_EQ(changes[0], 0);
    EXPECT_EQ(changes[1], 1);
    EXPECT_EQ(changes[2], 0);
    EXPECT_TRUE(group[1]->font().bold());
    EXPECT_FALSE(group[0]->font().bold());
    EXPECT_FALSE(group[2]->font().bold());

    // A click on the selected member keeps it selected and still reports.
    QTest::mouseClick(group[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(group[1]->Checked());
    EXPECT_EQ(changes[1], 2);
}

TEST_F(CheckBoxTest, PointerEntryAndExitAreReported) {
    int enter = 0;
    int exit = 0;
    box->OnMouseEnter = [&](QObject*) { ++enter; };
    box->OnMouseExit = [&](QObject*) { ++exit; };
    // Each enter and leave event raises its callback exactly once.
    QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(box, &in);
    QEvent out(QEvent::Leave);
    QCoreApplication::sendEvent(box, &out);
    EXPECT_EQ(enter, 1);
    EXPECT_EQ(exit, 1);
}

} // namespace
