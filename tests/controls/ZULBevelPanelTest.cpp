/*
 * Tests of how TZULBevelPanel paints. The default 185 x 41 panel has a grey frame on all four
 * sides around button face. A panel can draw a top line only. Inner lines appear only once a
 * border width is set, placed from it. The outer border colour and BorderColor are one setting.
 * The panel reports the pointer entering and leaving.
 */
#include "controls/ZULBevelPanel.h"

#include "ControlTestSupport.h"
#include "base/qt/QtBase.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::Grab;

TEST(BevelPanel, DefaultsFrameAllFourSides) {
    TZULBevelPanel panel;
    EXPECT_EQ(panel.size(), QSize(185, 41));
    EXPECT_EQ(panel.BorderWidth(), 0);
    const QImage img = Grab(&panel);
    const QRgb grey = qRgb(128, 128, 128);
    const QRgb face = ToQColor(clBtnFace).rgb();
    // The corners (0, 0) and (184, 40) are grey as well, so the four sides meet without gaps.
    for (const QPoint pt : {QPoint(0, 20), QPoint(184, 20), QPoint(90, 0), QPoint(90, 40),
                            QPoint(0, 0), QPoint(184, 40)}) {
        EXPECT_EQ(img.pixel(pt), grey) << pt.x() << "," << pt.y();
    }
    EXPECT_EQ(img.pixel(1, 1), face);
}

// The percent panel: one grey line along the top and nothing else, whatever the caption.
TEST(BevelPanel, TopLineOnly) {
    TZULBevelPanel panel;
    panel.resize(60, 20);
    panel.SetOuterBorders({bp_top});
    // The caption is set, yet the loop below expects only the top line and face, so the caption
    // adds no pixel here.
    panel.SetCaption("Prozente");
    const QImage img = Grab(&panel);
    const QRgb face = ToQColor(clBtnFace).rgb();
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 60; ++x) {
            // ASSERT_EQ stops at the first wrong pixel instead of reporting up to 60 x 20 = 1200
            // failures.
            ASSERT_EQ(img.pixel(x, y), y == 0 ? qRgb(128, 128, 128) : face) << x << "," << y;
        }
    }
}

TEST(BevelPanel, InnerLinesNeedABorderWidth) {
    TZULBevelPanel panel;
    panel.resize(30, 20);
    // With the outer borders removed, only inner lines could colour the edge pixels checked below.
    panel.SetOuterBorders({});
    panel.SetInnerBorders({bp_Left, bp_top, bp_right, bp_bottom});
    panel.SetInnerBorderColor(clRed);
    const QRgb face = ToQColor(clBtnFace).rgb();
    QImage img = Grab(&panel);
    // Inner lines are set, but at the default border width of 0 none of them is drawn.
    EXPECT_EQ(img.pixel(0, 0), face);
    EXPECT_EQ(img.pixel(0, 10), face);

    // Border width 3: o = 2, d = 17, r = 28.
    panel.SetBorderWidth(3);
    img = Grab(&panel);
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(img.pixel(2, 10), red); // left, from (2, 17) up to (2, 3)
    EXPECT_EQ(img.pixel(2, 17), red);
    EXPECT_EQ(img.pixel(15, 2), red); // top, from (2, 2) to (27, 2)
    EXPECT_EQ(img.pixel(27, 2), red);
    EXPECT_EQ(img.pixel(28, 2), face);
    EXPECT_EQ(img.pixel(27, 10), red); // right, x = 27
    EXPECT_EQ(img.pixel(15, 17), red); // bottom, y = 17
    EXPECT_EQ(img.pixel(1, 1), face);
    EXPECT_EQ(img.pixel(15, 18), face);
}

TEST(BevelPanel, OuterBorderColorIsBorderColor) {
    TZULBevelPanel panel;
    panel.SetOuterBorderColor(clRed);
    // Each setter is read back through the other name, so both reach one stored colour, and the
    // left edge paints in it.
    EXPECT_EQ(panel.BorderColor(), clRed);
    panel.SetBorderColor(clBlue);
    EXPECT_EQ(panel.OuterBorderColor(), clBlue);
    EXPECT_EQ(Grab(&panel).pixel(0, 10), qRgb(0, 0, 255));
}

TEST(BevelPanel, PointerEntryAndExitAreReported) {
    TZULBevelPanel panel;
    int events = 0;
    panel.OnMouseEnter = [&](QObject*) { events += 1; };
    panel.OnMouseLeave = [&](QObject*) { events += 10; };
    QEnterEvent in(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&panel, &in);
    QEvent out(QEvent::Leave);
    QCoreApplication::sendEvent(&panel, &out);
    // Enter adds 1 and leave adds 10, so 11 means each handler ran exactly once; two enter calls
    // would give 12.
    EXPECT_EQ(events, 11);
}

} // namespace
