/*
 * Checks how TZULLines draws and handles clicks by rendering it on a white host and collecting
 * every pixel that differs from the host as a coordinate set. That set is compared with exact sets
 * built from Column, Row and Join, so each test fixes the precise pixels of lines, frame sides,
 * diagonals and corners. Other tests cover how line width, corner radius and corner sets are
 * clamped or expanded on write, and how a mouse release is reported.
 */
#include "controls/ZULLines.h"

#include "ControlTestSupport.h"
#include "base/qt/QtBase.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <utility>

namespace {

constexpr QRgb kHost = 0xFFFFFFFF;

class LinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = testsupport::MakeColouredHost(kHost);
        lines = new TZULLines(host.get());
        // Black ink on a white host, so every drawn pixel counts in Ink().
        lines->SetLinFarbe(clBlack);
    }

    // The pixels that differ from the host's background.
    std::set<std::pair<int, int>> Ink() const {
        // Any difference counts, so antialiased or greyed pixels also show up as ink.
        const QImage img = testsupport::Render(lines);
        std::set<std::pair<int, int>> ink;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                if (img.pixel(x, y) != kHost) {
                    ink.insert({x, y});
                }
            }
        }
        return ink;
    }

    // Both ends of the range are included.
    static std::set<std::pair<int, int>> Column(int x, int y0, int y1) {
        std::set<std::pair<int, int>> s;
        for (int y = y0; y <= y1; ++y) {
            s.insert({x, y});
        }
        return s;
    }
    static std::set<std::pair<int, int>> Row(int y, int x0, int x1) {
        std::set<std::pair<int, int>> s;
        for (int x = x0; x <= x1; ++x) {
            s.insert({x, y});
        }
        return s;
    }
    // A set union, so pixels shared at frame corners appear once.
    static std::set<std::pair<int, int>>
    Join(std::initializer_list<std::set<std::pair<int, int>>> parts) {
        std::set<std::pair<int, int>> s;
        for (const auto& part : parts) {
            s.insert(part.begin(), part.end());
        }
        return s;
    }

    std::unique_ptr<QWidget> host;
    TZULLines* lines = nullptr;
};

TEST_F(LinesTest, DefaultsDrawTheBottomLine) {
    EXPECT_EQ(lines->size(), QSize(100, 1));
    EXPECT_EQ(lines->LinFarbe(), clBlack);
    // With a height of 1, the default bottom line is row 0 across the whole width.
    EXPECT_EQ(Ink(), Row(0, 0, 99));
}

TEST_F(LinesTest, CentreLineOfTheButtonRowSeparator) {
    lines->resize(5, 22);
    lines->SetLinien({ltMitteVertikal});
    // The centre lines stop one pixel short of the far edge: the vertical one at y 20 of 22 rows,
    // the horizontal one at x 3 of 5 columns.
    EXPECT_EQ(Ink(), Column(2, 0, 20));
    lines->SetLinien({ltMitteHorizontal});
    EXPECT_EQ(Ink(), Row(11, 0, 3));
}

TEST_F(LinesTest, FrameSidesForWidthOneAndThree) {
    lines->resize(365, 163);
    lines->SetLinien({ltlinks, ltrechts, ltoben, ltunten});
    EXPECT_EQ(Ink(),
              Join({Column(0, 0, 162), Column(364, 0, 162), Row(0, 0, 364), Row(162, 0, 364)}));

    lines->resize(40, 30);
    lines->SetLinDicke(3);
    // Wide lines are centred one pixel in: left x 1, right W - 2, top y 1, bottom H - 2.
    std::set<std::pair<int, int>> expected;
    // Width 3 covers x 0 to 2 and 37 to 39 on the 40-wide control, and y 0 to 2 and 27 to 29 on
    // the 30-high one.
    for (int i = 0; i < 3; ++i) {
        expected = Join(
            {expected, Column(i, 0, 29), Column(37 + i, 0, 29), Row(i, 0, 39), Row(27 + i, 0, 39)});
    }
    EXPECT_EQ(Ink(), expected);
}

TEST_F(LinesTest, DiagonalsRunCornerToCorner) {
    lines->resize(10, 10);
    lines->SetLinien({ltdiagli});
    std::set<std::pair<int, int>> falling;
    for (int i = 0; i < 10; ++i) {
        // The falling diagonal includes both corner pixels, (0, 0) and (9, 9).
        falling.insert({i, i});
    }
    EXPECT_EQ(Ink(), falling);
}

TEST_F(LinesTest, LineWidthBelowOneStoresOne) {
    lines->SetLinDicke(0);
    EXPECT_EQ(lines->LinDicke(), 1);
    lines->SetLinDicke(-4);
    EXPECT_EQ(lines->LinDicke(), 1);
}

TEST_F(LinesTest, DottedLineKeepsItsColourWhenDisabled) {
    lines->resize(10, 1);
    lines->SetLinFarbe(clRed);
    lines->SetLinStyle(psDot);
    lines->setEnabled(false);
    const QImage img = testsupport::Render(lines);
    for (int x = 0; x < 10; ++x) {
        // A disabled dotted line keeps its own colour on every even pixel, with gaps on the odd
        // ones. A disabled solid line turns clBtnShadow instead.
        EXPECT_EQ(img.pixel(x, 0), x % 2 == 0 ? qRgb(255, 0, 0) : kHost) << x;
    }
    lines->SetLinStyle(psSolid);
    const QImage solid = testsupport::Render(lines);
    EXPECT_EQ(solid.pixel(1, 0), ToQColor(clBtnShadow).rgb());
}

TEST_F(LinesTest, CornerRadiusIsClampedAtTheWrite) {
    lines->resize(40, 30);
    lines->SetEckRadius(50);
    // On a 40x30 control, 50 is stored as 15, which equals half the shorter 30-pixel side.
    EXPECT_EQ(lines->EckRadius(), 15);
    lines->SetEckRadius(-3);
    EXPECT_EQ(lines->EckRadius(), 0);
    lines->SetEckRadius(12);
    lines->resize(10, 10);
    // The stored radius is not rechecked when the control shrinks.
    EXPECT_EQ(lines->EckRadius(), 12); // a resize does not clamp again
}

TEST_F(LinesTest, AllRoundCornersReplaceTheSet) {
    lines->SetRundeEcken({trc_AllCorners, tec_TopLeft});
    // trc_AllCorners expands to all four round corners plus itself, and the tec_TopLeft in the
    // same write is dropped.
    EXPECT_EQ(lines->RundeEcken(), (ZULRoundCSet{trc_TopLeft, trc_TopRight, trc_BottomLeft,
                                                 trc_BottomRight, trc_AllCorners}));
    lines->SetRundeEcken({tec_TopLeft, trc_BottomRight});
    EXPECT_EQ(lines->RundeEcken(), (ZULRoundCSet{tec_TopLeft, trc_BottomRight}));
}

TEST_F(LinesTest, CutCornerShortensTheSidesAndJoinsThem) {
    lines->resize(20, 20);
    lines->SetLinien({ltlinks, ltoben});
    lines->SetEckRadius(4);
    lines->SetRundeEcken({tec_TopLeft});
    const auto ink = Ink();
    // A cut corner of 4 starts both sides at 4, leaves the corner itself empty and joins the ends
    // with the three diagonal pixels.
    EXPECT_EQ(ink, Join({Column(0, 4, 19), Row(0, 4, 19), {{3, 1}, {2, 2}, {1, 3}}}));
}

TEST_F(LinesTest, RoundCornerStaysInsideTheCorner) {
    lines->resize(20, 20);
    lines->SetLinien({ltlinks, ltoben});
    lines->SetEckRadius(6);
    lines->SetRundeEcken({trc_TopLeft});
    const auto ink = Ink();
    EXPECT_FALSE(ink.count({0, 0}));
    EXPECT_TRUE(ink.count({0, 6}));
    EXPECT_TRUE(ink.count({6, 0}));
    for (const auto& [x, y] : ink) {
        EXPECT_TRUE(x == 0 || y == 0 || (x <= 6 && y <= 6)) << x << "," << y;
    }
    // The arc adds more than four pixels beyond the two straight sides from 6 onward, so it is
    // more than a single cut.
    EXPECT_GT(ink.size(), Column(0, 6, 19).size() + Row(0, 6, 19).size() + 4);
}

TEST_F(LinesTest, ReleaseReportsPositionAndButton) {
    lines->resize(100, 20);
    std::vector<std::tuple<int, int, Qt::MouseButton>> clicks;
    int paints = 0;
    lines->OnExtClick = [&](QObject* sender, int x, int y, Qt::MouseButton button) {
        EXPECT_EQ(sender, lines);
        clicks.emplace_back(x, y, button);
    };
    lines->OnPaint = [&](QObject*) { ++paints; };
    QTest::mouseClick(lines, Qt::LeftButton, {}, QPoint(10, 5));
    QTest::mouseClick(lines, Qt::RightButton, {}, QPoint(20, 6));
    QTest::mouseClick(lines, Qt::MiddleButton, {}, QPoint(30, 7));
    ASSERT_EQ(clicks.size(), 3u);
    EXPECT_EQ(clicks[0], std::make_tuple(10, 5, Qt::LeftButton));
    EXPECT_EQ(clicks[1], std::make_tuple(20, 6, Qt::RightButton));
    EXPECT_EQ(clicks[2], std::make_tuple(30, 7, Qt::MiddleButton));
    // LastClickPos keeps only the most recent release.
    EXPECT_EQ(lines->LastClickPos(), QPoint(30, 7));
    // Rendering forces a paint, which must call OnPaint at least once.
    Ink();
    EXPECT_GE(paints, 1);
}

} // namespace
