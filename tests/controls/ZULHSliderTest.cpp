/*
 * Checks how TZULHSlider draws and how it reacts to input. It renders the slider inside a red host
 * widget and probes single pixels, writes properties and counts the OnChange and OnMoveChange
 * callbacks, and sends mouse events. Each test gets a fresh host and slider from SetUp.
 * MakeOpacitySlider sets up a flat 101x14 slider with a value line at 150, and Grab renders the
 * state at the moment of the call, so every property write must come before Grab. The expected
 * pixels encode the layout numbers: a track from x 4 to 92, and an 8-pixel button whose left edge
 * moves over 0 to 89.
 */
#include "controls/ZULHSlider.h"

#include "ControlTestSupport.h"
#include "base/qt/QtBase.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Any pixel still equal to kHost was left unpainted by the slider, so a check against it shows
// exactly where drawing stops.
constexpr QRgb kHost = 0xFFFF0000; // red, so white edges and backgrounds stand out

class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        host = testsupport::MakeColouredHost(kHost);
        // The host is the Qt parent, so destroying the host's unique_ptr also destroys the slider.
        // The raw pointer is never deleted by hand.
        slider = new TZULHSlider(host.get());
    }

    // The slider of the preferences window that sets the opacity.
    void MakeOpacitySlider() {
        // Width 101 gives the 89 pixels of button travel that the marker, button and drag numbers
        // below divide by.
        slider->resize(101, 14);
        slider->SetMaxValue(255);
        slider->SetFlatStyle(true);
        slider->SetShowValueLine(true);
        slider->SetValueLineAt(150);
        slider->SetHighlightColor(16744448);
        slider->SetButtonColor(16744448);
        slider->SetBorderColor(clBtnShadow);
        slider->SetBackgroundColor(clWindow);
    }

    // Renders a snapshot, so a test that changes a property grabs again instead of reusing an
    // older image.
    QImage Grab() const { return testsupport::Render(slider); }

    std::unique_ptr<QWidget> host;
    TZULHSlider* slider = nullptr;
};

const QRgb kBlueFill = qRgb(0, 128, 255); // 16744448
const QRgb kWhite = qRgb(255, 255, 255);
// Resolved from the system colour through ToQColor rather than hard-coded, so the checks follow
// whatever clBtnShadow maps to.
const QRgb kShadow = ToQColor(clBtnShadow).rgb();

TEST_F(SliderTest, OpacitySliderTrackAndMarker) {
    MakeOpacitySlider();
    const QImage img = Grab();
    // Flat track: x 4 to 92, y 3 to 10 (the bottom grows by one).
    EXPECT_EQ(img.pixel(20, 3), kShadow);
    EXPECT_EQ(img.pixel(20, 10), kShadow);
    EXPECT_EQ(img.pixel(20, 11), kHost);
    EXPECT_EQ(img.pixel(92, 6), kShadow);
    EXPECT_EQ(img.pixel(93, 6), kHost);
    // No position has been written yet, so no part of the track is filled and its inside shows the
    // clWindow background, white here.
    EXPECT_EQ(img.pixel(20, 6), kWhite);
    // Marker at Round(150 / 255 * 89) + 4 = 56, over the whole height.
    EXPECT_EQ(img.pixel(56, 0), kShadow);
    EXPECT_EQ(img.pixel(56, 13), kShadow);
    // The marker is exactly one pixel wide: its neighbours on the top row still show the host.
    EXPECT_EQ(img.pixel(55, 0), kHost);
    EXPECT_EQ(img.pixel(57, 0), kHost);
}

TEST_F(SliderTest, OpacitySliderButtonPositions) {
    MakeOpacitySlider();
    struct Case {
        int position;
        int buttonLeft; // the button spans buttonLeft .. buttonLeft + 7
        bool filled;
    };
    // Button left follows Round(position / 255 * 89): 255 gives 89 and 244 gives Round(85.16) =
    // 85. Position 247 is expected at the far end 89, not at Round(86.2) = 86.
    const Case cases[] = {{0, 0, false}, {255, 89, true}, {244, 85, true}, {247, 89, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        slider->SetPosition(c.position);
        const QImage img = Grab();
        const int l = c.buttonLeft;
        EXPECT_EQ(img.pixel(l, 0), kWhite); // raised edge, light side
        EXPECT_EQ(img.pixel(l, 12), kWhite);
        EXPECT_EQ(img.pixel(l + 7, 0), kShadow); // raised edge, dark side
        EXPECT_EQ(img.pixel(l + 7, 13), kShadow);
        EXPECT_EQ(img.pixel(l + 3, 6), kBlueFill);
        // Keeps the probe inside the 101-pixel width. The column just right of the button must not
        // carry its dark edge.
        if (l + 8 < 101) {
            EXPECT_NE(img.pixel(l + 8, 0), kShadow);
        }
        // At position 0 the button touches the left edge, so there is no host pixel to its left to
        // check.
        if (l > 0) {
            EXPECT_EQ(img.pixel(l - 1, 0), kHost);
        }
        // At x 20 the track is filled only once the button has moved past it. All three non-zero
        // cases have; position 0 leaves it white. Row 10 stays the frame line either way.
        EXPECT_EQ(img.pixel(20, 4), c.filled ? kBlueFill : kWhite);
        EXPECT_EQ(img.pixel(20, 9), c.filled ? kBlueFill : kWhite);
        EXPECT_EQ(img.pixel(20, 10), kShadow);
    }
}

TEST_F(SliderTest, MaxValueAndPositionWrites) {
    int changes = 0;
    slider->OnChange = [&](QObject* sender) {
        EXPECT_EQ(sender, slider);
        ++changes;
    };
    slider->SetMaxValue(0);
    // A maximum of 0 is stored as 1.
    EXPECT_EQ(slider->MaxValue(), 1);
    slider->SetMaxValue(255);
    // A negative write is clamped to 0 and still fires OnChange. The write of 400 that follows is
    // the second call.
    slider->SetPosition(-5);
    EXPECT_EQ(slider->Position(), 0);
    slider->SetPosition(400); // no upper clamp on a write
    EXPECT_EQ(slider->Position(), 400);
    EXPECT_EQ(changes, 2);
    // Lowering the maximum pulls the stored 400 down to 100 without firing OnChange.
    slider->SetMaxValue(100);
    EXPECT_EQ(slider->Position(), 100);
    EXPECT_EQ(changes, 2);
    // Writing the value that is already stored fires OnChange again.
    slider->SetPosition(100);
    EXPECT_EQ(changes, 3);
    slider->SetPositionSilent(50);
    EXPECT_EQ(slider->Position(), 50);
    EXPECT_EQ(changes, 3);
}

// The tooltip hint is not refreshed when hints are switched on. A silent write of an unchanged
// value leaves it empty, and only a changed value (6) sets the tooltip to that value's text.
TEST_F(SliderTest, SilentWriteOfTheSameValueLeavesTheHint) {
    slider->SetPosition(5);
    slider->SetShowValueHint(true);
    slider->SetPositionSilent(5);
    EXPECT_TRUE(slider->toolTip().isEmpty());
    slider->SetPositionSilent(6);
    EXPECT_EQ(slider->toolTip(), QStringLiteral("6"));
}

// Percent is position / max: 128/255 is 50.2 and gives 50. 1/8 is 12.5 and gives 12, while 3/8 is
// 37.5 and gives 38, so both halves go to the even neighbour. A base text is joined to the value
// by one space.
TEST_F(SliderTest, ValueHintText) {
    struct Case {
        int max;
        int position;
        bool percent;
        const char* base;
        const char* text;
    };
    const Case cases[] = {
        {255, 128, true, "", "50%"},
        {255, 128, true, "Deckkraft", "Deckkraft 50%"},
        {255, 128, false, "Deckkraft", "Deckkraft 128"},
        {255, 0, true, "", "0%"},
        {8, 1, true, "", "12%"},
        {8, 3, true, "", "38%"},
        {10, 7, false, "", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        slider->SetMaxValue(c.max);
        slider->SetHintValueAsPercent(c.percent);
        slider->SetHintBaseText(c.base);
        slider->SetPositionSilent(c.position);
        EXPECT_EQ(slider->ValueHintText(), QString::fromLatin1(c.text));
    }
}

TEST_F(SliderTest, DraggingFollowsThePointerAndClamps) {
    MakeOpacitySlider();
    slider->SetPositionSilent(100);
    std::vector<int> moves;
    int changes = 0;
    slider->OnMoveChange = [&](QObject*, int position) { moves.push_back(position); };
    slider->OnChange = [&](QObject*) { ++changes; };

    // QTest::mouseMove carries no held button, so this plain move must not change anything.
    QTest::mouseMove(slider, QPoint(50, 5)); // no button held: nothing
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(slider->Position(), 100);
    // The click leaves the position at 100 yet counts as one change, and it reports no move.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(moves.empty());

    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(50, 5));
    // Sent by hand so the event's held buttons include the left button, which the drag handling
    // needs to see.
    QMouseEvent move(QEvent::MouseMove, QPointF(48, 5), slider->mapToGlobal(QPointF(48, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &move);
    // Dragging truncates rather than rounds: 255 / 89 * (48 - 4) is 126.07, which gives 126.
    EXPECT_EQ(slider->Position(), static_cast<int>(255.0 / 89 * (48 - 4)));
    QMouseEvent left(QEvent::MouseMove, QPointF(-30, 5), slider->mapToGlobal(QPointF(-30, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &left);
    // A pointer far outside either end clamps the position to 0 or to the maximum 255.
    EXPECT_EQ(slider->Position(), 0);
    QMouseEvent right(QEvent::MouseMove, QPointF(150, 5), slider->mapToGlobal(QPointF(150, 5)),
                      Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &right);
    EXPECT_EQ(slider->Position(), 255);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(150, 5));
    EXPECT_EQ(moves, (std::vector<int>{126, 0, 255}));
    // Each drag step reports through OnMoveChange, while the release adds just one OnChange.
    EXPECT_EQ(changes, 2);
}

TEST_F(SliderTest, DraggingWithoutTrackGivesZero) {
    // With a width of 12 the 8-pixel button leaves no travel, and any drag yields 0 rather than
    // keeping the earlier 7.
    slider->resize(12, 20); // drawn button: track 4 to 4
    slider->SetPositionSilent(7);
    QTest::mousePress(slider, Qt::LeftButton, {}, QPoint(6, 5));
    QMouseEvent move(QEvent::MouseMove, QPointF(9, 5), slider->mapToGlobal(QPointF(9, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slider, &move);
    EXPECT_EQ(slider->Position(), 0);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(9, 5));
}

TEST_F(SliderTest, TooSmallHorizontalSliderDrawsNothing) {
    // A single side of 7, below the 8-pixel button, is enough to suppress all drawing.
    for (const QSize size : {QSize(7, 20), QSize(50, 7)}) {
        slider->resize(size);
        const QImage img = Grab();
        for (int y = 0; y < img.height(); ++y) {
            for (int x = 0; x < img.width(); ++x) {
                ASSERT_EQ(img.pixel(x, y), kHost) << size.width() << "x" << size.height();
            }
        }
    }
}

TEST_F(SliderTest, GreyButtonForTheDisabledLook) {
    QImage pic(6, 6, QImage::Format_RGB32);
    // The bottom-left pixel defines the transparent key colour for both the button picture and its
    // grey copy.
    pic.fill(qRgb(0, 255, 0)); // bottom-left: the key colour
    for (int y = 1; y < 5; ++y) {
        for (int x = 1; x < 5; ++x) {
            pic.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    slider->resize(100, 20);
    slider->SetButton(pic);
    const QImage& grey = slider->GreyButton();
    // The key-coloured pixel is copied unchanged into the grey picture.
    EXPECT_EQ(grey.pixel(0, 5), qRgb(0, 255, 0));
    // The interior is pure red: 0.3 * 255 is 76.5, truncated to 76, and 76 / 8 gives 9, so g is
    // 173.
    const int g = 164 + static_cast<int>(0.3 * 255) / 8;
    EXPECT_EQ(grey.pixel(2, 2), qRgb(g, g, g));

    // Position 0: the picture's left edge at p - 3 = 0, its top at (20 - 6) / 2.
    EXPECT_EQ(Grab().pixel(2, 9), qRgb(255, 0, 0));
    EXPECT_EQ(Grab().pixel(0, 7), kHost); // the key colour lets the parent show
    slider->setEnabled(false);
    // When disabled, the slider draws GreyButton at the same place instead of the coloured
    // picture.
    EXPECT_EQ(Grab().pixel(2, 9), qRgb(g, g, g));
}

TEST_F(SliderTest, VerticalSlider) {
    slider->resize(20, 101);
    slider->SetOrientation(trVertical);
    slider->SetMaxValue(255);
    slider->SetShowValueLine(true);
    slider->SetValueLineAt(150);
    slider->SetPosition(0);
    QImage img = Grab();
    // Turned vertical, the horizontal layout rotates: the button spans the full width at y 0 to 7,
    // and the marker sits at y 56, as the x of the horizontal case.
    EXPECT_EQ(img.pixel(0, 0), kWhite); // drawn button across the width at y 0 to 7
    EXPECT_EQ(img.pixel(19, 7), kShadow);
    EXPECT_EQ(img.pixel(0, 56), kShadow); // marker line, horizontal
    EXPECT_EQ(img.pixel(19, 56), kShadow);
    slider->SetPosition(255);
    img = Grab();
    EXPECT_EQ(img.pixel(0, 89), kWhite);
    EXPECT_EQ(img.pixel(19, 96), kShadow);
    // With the button at the bottom end, the track above it shows the default highlight colour,
    // since none was set in this test.
    EXPECT_EQ(img.pixel(10, 50), ToQColor(clHighlight).rgb());
}

} // namespace
