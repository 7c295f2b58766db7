/*
 * Checks the pixel rules of the ZULCanvas drawing helpers. Each test paints one call onto a small
 * white image and compares the set of changed pixels with an expected set. Ink paints and collects
 * the non-white pixels, and Block and Join build the expected sets from inclusive rectangles.
 * Lines and rectangles leave out their far end, while edge lines and arrows cover their full
 * extent.
 */
#include "controls/ZULCanvas.h"

#include <QImage>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using Pixels = std::set<std::pair<int, int>>;

// The pixels a drawing changes on a white 12 × 12 picture.
Pixels Ink(const std::function<void(QPainter&)>& draw) {
    // RGB32 keeps pixel() free of alpha, so a plain comparison with white decides what counts as
    // ink; anything painted in pure white is invisible to these tests.
    QImage img(12, 12, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        draw(p);
    }
    Pixels ink;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            if (img.pixel(x, y) != qRgb(255, 255, 255)) {
                ink.insert({x, y});
            }
        }
    }
    return ink;
}

// The pixels left..right × top..bottom, both ends included.
Pixels Block(int left, int top, int right, int bottom) {
    Pixels s;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            s.insert({x, y});
        }
    }
    return s;
}

// The result is the union of the parts, so shared pixels such as a frame's corners appear once.
Pixels Join(std::initializer_list<Pixels> parts) {
    Pixels s;
    for (const Pixels& part : parts) {
        s.insert(part.begin(), part.end());
    }
    return s;
}

TEST(ZULCanvas, LineLeavesOutItsEndPixelInEveryDirection) {
    const QPoint from(5, 5);
    // Each step of three pixels from (5, 5), e.g. (1, 0), ends at (8, 5) but inks only (5, 5), (6,
    // 5) and (7, 5); a line from a point to itself inks nothing.
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1),
                              QPoint(1, 1), QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1)}) {
        const Pixels ink = Ink([&](QPainter& p) {
            p.setPen(ZULCanvas::Pen(clBlack));
            ZULCanvas::Line(p, from, from + 3 * step);
        });
        const Pixels expected{
            {5, 5}, {5 + step.x(), 5 + step.y()}, {5 + 2 * step.x(), 5 + 2 * step.y()}};
        EXPECT_EQ(ink, expected) << "step " << step.x() << "," << step.y();
    }
    EXPECT_TRUE(Ink([&](QPainter& p) {
                    p.setPen(ZULCanvas::Pen(clBlack));
                    ZULCanvas::Line(p, from, from);
                }).empty());
}

TEST(ZULCanvas, RectanglesLeaveOutTheRightColumnAndBottomRow) {
    struct Case {
        std::string what;
        std::function<void(QPainter&)> draw;
        Pixels expected;
    };
    // Coordinates are left, top, right, bottom, with right and bottom exclusive: FillRect(2, 3, 6,
    // 5) covers x 2..5 and y 3..4. Equal left and right give no pixels, and clNone as a colour
    // draws nothing.
    const std::vector<Case> cases = {
        {"fill", [](QPainter& p) { ZULCanvas::FillRect(p, 2, 3, 6, 5, clBlack); },
         Block(2, 3, 5, 4)},
        {"frame", [](QPainter& p) { ZULCanvas::FrameRect(p, 2, 2, 7, 6, clBlack); },
         Join({Block(2, 2, 6, 2), Block(2, 5, 6, 5), Block(2, 2, 2, 5), Block(6, 2, 6, 5)})},
        {"frame one pixel wide", [](QPainter& p) { ZULCanvas::FrameRect(p, 3, 1, 4, 5, clBlack); },
         Block(3, 1, 3, 4)},
        {"filled and framed",
         [](QPainter& p) { ZULCanvas::Rectangle(p, 1, 1, 5, 4, clGray, clBlack); },
         Block(1, 1, 4, 3)},
        {"empty", [](QPainter& p) { ZULCanvas::FillRect(p, 4, 4, 4, 9, clBlack); }, {}},
        {"no fill colour", [](QPainter& p) { ZULCanvas::FillRect(p, 1, 1, 9, 9, clNone); }, {}},
        {"no frame colour",
         [](QPainter& p) { ZULCanvas::Rectangle(p, 1, 1, 9, 9, clNone, clNone); },
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ink(c.draw), c.expected) << c.what;
    }
}

TEST(ZULCanvas, EdgeLinesCoverTheirWholeSide) {
    // On a 6 × 4 area each side is drawn over its full length, column 0 to 5 or row 0 to 3, with
    // no end pixel dropped.
    const auto edges = [](bool left, bool top, bool right, bool bottom) {
        return Ink([=](QPainter& p) {
            p.setPen(ZULCanvas::Pen(clBlack));
            ZULCanvas::EdgeLines(p, 6, 4, left, top, right, bottom);
        });
    };
    EXPECT_EQ(edges(true, false, false, false), Block(0, 0, 0, 3));
    EXPECT_EQ(edges(false, true, false, false), Block(0, 0, 5, 0));
    EXPECT_EQ(edges(false, false, true, false), Block(5, 0, 5, 3));
    EXPECT_EQ(edges(false, false, false, true), Block(0, 3, 5, 3));
}

TEST(ZULCanvas, ArrowRowsNarrowTowardsItsPoint) {
    // An arrow at (2, 3) with width 5 draws rows of 5, 3 and 1 pixels, each centred on column 4.
    // Pointing down puts the widest row on top; pointing up puts it at the bottom.
    const auto rows = [](bool up) {
        return Ink([up](QPainter& p) { ZULCanvas::Arrow(p, 2, 3, 5, up, clBlack); });
    };
    EXPECT_EQ(rows(false), Join({Block(2, 3, 6, 3), Block(3, 4, 5, 4), Block(4, 5, 4, 5)}));
    EXPECT_EQ(rows(true), Join({Block(4, 3, 4, 3), Block(3, 4, 5, 4), Block(2, 5, 6, 5)}));
}

} // namespace
