/*
 * Tests of TZULButton. They cover the shared pressed pattern and its brush tile, the grey and
 * faded glyph variants, and every visual state checked pixel by pixel over a coloured parent. They
 * also check glyph and caption placement, clicks, toggling and radio groups, Ctrl and Shift
 * routing, and the OnMouseHold repeat and how it ends. Further tests cover handlers that delete
 * the button, and the popup and execute types. The ButtonTest fixture fills the parent with
 * kBackground and places a 40 x 24 button whose glyph uses kKey as its transparent colour, so any
 * pixel the button leaves unpainted reads back as kBackground.
 */
#include "controls/ZULButton.h"

#include "ControlTestSupport.h"

#include <QDesktopServices>
#include <QFontMetrics>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QUrl>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

// Four colours, each different from the others, so a pixel check tells whether the parent, the
// glyph key, the hover fill or the frame colour painted it.
constexpr TColor kBackground = RGBColor(10, 20, 30);
constexpr TColor kKey = RGBColor(255, 0, 255);
constexpr TColor kHighlight = RGBColor(200, 220, 240);
constexpr TColor kFrame = RGBColor(255, 179, 0);

// 16 x 16, transparent (the bottom-left colour) around a red 8 x 8 block at (4, 4).
QImage RedBlockGlyph() {
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(ToQColor(kKey));
    for (int y = 4; y < 12; ++y) {
        for (int x = 4; x < 12; ++x) {
            img.setPixel(x, y, qRgb(255, 0, 0));
        }
    }
    return img;
}

class ButtonTest : public ::testing::Test {
protected:
    // The background colour comes from the palette together with autoFillBackground, so the parent
    // paints it under its children when grabbed.
    ButtonTest() {
        parent.resize(300, 200);
        parent.setAutoFillBackground(true);
        QPalette pal = parent.palette();
        pal.setColor(QPalette::Window, ToQColor(kBackground));
        parent.setPalette(pal);
        button = MakeButton();
    }

    // Each button is a child of the parent, which deletes whatever a test has not deleted itself.
    // The caption is hidden, and animation is off so the glyph stays in place under the pointer.
    TZULButton* MakeButton() {
        auto* b = new TZULButton(&parent);
        b->setGeometry(10, 10, 40, 24);
        b->SetCaptionPosition(tp_none);
        b->SetGlyph(RedBlockGlyph());
        b->SetSimpleAnimation(false);
        b->SetColorHighlight(kHighlight);
        b->SetColorEdgeLight(clWhite);
        b->SetColorEdgeShadow(clBlack);
        b->SetColorSpezialFrame(kFrame);
        return b;
    }

    // The press and the release take their own modifiers, so a test can change the keys held
    // between them.
    void Click(TZULButton* b, Qt::KeyboardModifiers atPress = Qt::NoModifier,
               Qt::KeyboardModifiers atRelease = Qt::NoModifier) {
        Mouse(b, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, atPress);
        Mouse(b, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, atRelease);
    }

    QWidget parent;
    TZULButton* button;
};

// The pattern alternates 255 and 192 by the parity of x + y. Columns 0..1 and rows 0..1 are
// averaged with 218, truncated: (192+218)/2 = 205 and (255+218)/2 = 236. Where both apply it
// happens twice: (236+218)/2 = 227 and (205+218)/2 = 211. At the far corner 639 + 63 is even, so
// the value is 255.
TEST(ZULButtonPattern, GreyLevelsAndBrush) {
    const QImage& p = TZULButton::PressedPattern();
    ASSERT_EQ(p.size(), QSize(640, 64));
    struct Case {
        int x, y, level;
    };
    const std::vector<Case> cases = {
        {2, 2, 255},   // x + y even
        {3, 2, 192},   // x + y odd
        {0, 5, 205},   // odd, blended toward 218 once
        {1, 5, 236},   // even, blended once
        {5, 0, 205},   // top rows blended once
        {6, 1, 205},   //
        {7, 1, 236},   //
        {0, 0, 227},   // first two pixels of the top rows blended twice
        {1, 0, 211},   //
        {639, 63, 255} // far corner
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PixelAt(p, c.x, c.y), Grey(c.level)) << c.x << "," << c.y;
    }
    // The brush is the pattern's top-left 8 x 8 tile.
    EXPECT_EQ(TZULButton::PatternBrushImage(), p.copy(0, 0, 8, 8));
}

TEST(ZULButtonGlyph, GreyAndFadedVariantsKeepTheTransparentColour) {
    QImage glyph(3, 2, QImage::Format_RGB32);
    glyph.fill(ToQColor(kKey));
    glyph.setPixel(0, 0, qRgb(255, 0, 0));
    glyph.setPixel(1, 0, qRgb(0, 0, 255));
    glyph.setPixel(2, 0, qRgb(0, 255, 0));
    TZULButton b;
    b.SetGlyph(glyph);
    const QImage grey = b.GreyGlyph();
    const QImage faded = b.FadedGlyph();
    // Red, blue and green each map to one grey level, and the faded variant is always the lighter
    // of the two.
    EXPECT_EQ(PixelAt(grey, 0, 0), Grey(76));
    EXPECT_EQ(PixelAt(faded, 0, 0), Grey(179));
    EXPECT_EQ(PixelAt(grey, 1, 0), Grey(28));
    EXPECT_EQ(PixelAt(faded, 1, 0), Grey(167));
    EXPECT_EQ(PixelAt(grey, 2, 0), Grey(150));
    EXPECT_EQ(PixelAt(faded, 2, 0), Grey(197));
    // The bottom row is key colour, so it is see-through (alpha 0) in both variants, while glyph
    // pixels stay opaque.
    for (const QImage& img : {grey, faded}) {
        EXPECT_EQ(qAlpha(img.pixel(0, 1)), 0);
        EXPECT_EQ(qAlpha(img.pixel(2, 1)), 0);
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 255);
    }
    // Masking with 0xFFFFFF compares only RGB; the source glyph still holds the key colour itself.
    EXPECT_EQ(b.Glyph().pixel(0, 1) & 0xFFFFFF, ToQColor(kKey).rgb() & 0xFFFFFF);
}

// Each visual state, pixel by pixel. The button is 40 x 24 with the red block of its glyph
// at (16..23, 8..15); nothing is drawn outside the glyph's block at rest.
struct StateCase {
    std::string name;
    // Puts a freshly made button into one state; its pixels are then read from the button as
    // rendered on the parent.
    std::function<void(TZULButton*)> setup;
    PixelList pixels;
};

TEST_F(ButtonTest, VisualStates) {
    auto hover = [](TZULButton* b) { Enter(b); };
    // Press without release: the button stays held until the loop deletes it.
    auto held = [](TZULButton* b) {
        Enter(b);
        Mouse(b, QEvent::MouseButtonPress, {5, 5});
    };
    auto downAtRest = [](TZULButton* b) {
        // Only a non-flat button can stay down.
        b->SetNormalFlat(false);
        b->SetDown(true);
    };
    const std::vector<StateCase> cases = {
        {"rest shows the grey glyph and no edges",
         [](TZULButton*) {},
         {{{20, 12}, Grey(76)}, {{0, 0}, kBackground}, {{13, 5}, kBackground}}},
        {"rest in colour",
         [](TZULButton* b) { b->SetShowAllwaysColor(true); },
         {{{20, 12}, clRed}, {{5, 5}, kBackground}}},
        {"hover fills and raises",
         hover,
         {{{20, 12}, clRed},
          {{5, 5}, kHighlight},
          {{0, 0}, clWhite},
          {{0, 23}, clWhite},
          {{39, 0}, clBlack},
          {{39, 23}, clBlack},
          {{1, 1}, kFrame},
          {{38, 22}, kFrame}}},
        {"hover without highlight colour",
         [&](TZULButton* b) {
             // With no highlight colour the hover fill is skipped, while the raised edges still
             // appear.
             b->SetColorHighlight(clNone);
             hover(b);
         },
         {{{5, 5}, kBackground}, {{0, 0}, clWhite}}},
        {"held shows the pattern and sinks",
         held,
         {{{5, 5}, Grey(255)}, {{6, 5}, Grey(192)}, {{0, 0}, clBlack}, {{39, 23}, clWhite}}},
        {"held and dragged off looks at rest",
         [&](TZULButton* b) {
             held(b);
             // x 100 is beyond the button's 40 pixels, so the press is still held but the pointer
             // is off the button.
             Mouse(b, QEvent::MouseMove, {100, 5});
         },
         {{{20, 12}, Grey(76)}, {{5, 5}, kBackground}, {{0, 0}, kBackground}}},
        {"held, dragged off and back shows the pattern again",
         [&](TZULButton* b) {
             held(b);
             Mouse(b, QEvent::MouseMove, {100, 5});
             Mouse(b, QEvent::MouseMove, {6, 6});
         },
         {{{5, 5}, Grey(255)}, {{0, 0}, clBlack}}},
        {"held with a down colour",
         [&](TZULButton* b) {
             // A down background colour replaces the pattern while the button is held.
             b->SetColorDownBackGround(RGBColor(1, 2, 3));
             held(b);
         },
         {{{5, 5}, RGBColor(1, 2, 3)}}},
        {"down at rest",
         downAtRest,
         {{{5, 5}, Grey(255)}, {{6, 5}, Grey(192)}, {{20, 12}, clRed}, {{0, 0}, clBlack}}},
        {"disabled",
         [](TZULButton* b) { b->setEnabled(false); },
         {{{20, 12}, Grey(179)}, {{5, 5}, kBackground}, {{0, 0}, kBackground}}},
        {"disabled and down shows the whole pattern",
         [&](TZULButton* b) {
             // The whole button, edges included, shows the pattern; (0, 0) reads 227, the same as
             // the pattern's own corner.
             downAtRest(b);
             b->setEnabled(false);
         },
         {{{5, 5}, Grey(255)},
          {{13, 5}, Grey(255)},
          {{20, 12}, Grey(179)},
          {{0, 0}, Grey(227)},
          {{39, 23}, Grey(227)}}},
        {"simple border at rest",
         [](TZULButton* b) { b->SetShowAllwaysSimpleBorder(true); },
         {{{0, 0}, Grey(160)}, {{39, 23}, Grey(160)}, {{20, 0}, Grey(160)}, {{1, 1}, kBackground}}},
        {"simple border disabled",
         [](TZULButton* b) {
             b->SetShowAllwaysSimpleBorder(true);
             b->setEnabled(false);
         },
         {{{0, 0}, Grey(227)}}},
        {"no simple border under the pointer",
         [&](TZULButton* b) {
             b->SetShowAllwaysSimpleBorder(true);
             // Under the pointer the raised edge replaces the simple border, so the top edge turns
             // white.
             hover(b);
         },
         {{{20, 0}, clWhite}}},
        {"background colour",
         [](TZULButton* b) {
             b->SetShowBackgroundColor(true);
             // The background colour covers the whole button, edges included.
             b->SetColorBackground(RGBColor(0, 99, 0));
         },
         {{{0, 0}, RGBColor(0, 99, 0)}, {{5, 5}, RGBColor(0, 99, 0)}}},
        {"hollow rectangle under the pointer",
         [&](TZULButton* b) {
             b->SetEdgestyle(bs_rectHollow);
             // The hollow style draws only the outline, in the mouse-in colour, and leaves the
             // middle unfilled.
             b->SetColorBorderMouseIn(RGBColor(9, 9, 99));
             hover(b);
         },
         {{{5, 5}, kBackground}, {{0, 0}, RGBColor(9, 9, 99)}, {{39, 23}, RGBColor(9, 9, 99)}}},
        {"hollow rectangle held",
         [&](TZULButton* b) {
             b->SetEdgestyle(bs_rectHollow);
             held(b);
         },
         {{{5, 5}, kBackground}, {{0, 0}, Grey(160)}}},
        {"broken rectangle cuts its corners",
         [&](TZULButton* b) {
             b->SetEdgestyle(bs_breakedrect);
             // The corner pixel shows the hover fill, and the edge runs diagonally through (0, 2),
             // (1, 1) and (2, 0) instead.
             hover(b);
         },
         {{{0, 0}, kHighlight},
          {{0, 2}, clWhite},
          {{1, 1}, clWhite},
          {{2, 0}, clWhite},
          {{39, 2}, clBlack},
          {{38, 22}, clBlack}}},
        {"architectural lines and soft shadow",
         [&](TZULButton* b) {
             b->SetEdgestyle(bs_architectural);
             // The lines are inset 2 pixels. The shadow is a dark row at y 22 and a lighter one at
             // y 23, and the frame sits one pixel further in, at (3, 3).
             hover(b);
         },
         {{{1, 1}, kBackground},
          {{2, 10}, clWhite},
          {{10, 2}, clWhite},
          {{37, 10}, clBlack},
          {{10, 21}, clBlack},
          {{20, 22}, Grey(128)},
          {{20, 23}, Grey(188)},
          {{3, 3}, kFrame},
          {{5, 5}, kHighlight}}},
    };
    for (const StateCase& c : cases) {
        // Each case gets its own button, deleted after its check so that the next case starts
        // fresh.
        TZULButton* b = MakeButton();
        c.setup(b);
        ExpectPixels(Render(b), c.pixels, c.name);
        delete b;
    }
}

TEST_F(ButtonTest, EmptyGlyphLeavesNoOldPictureBehind) {
    button->setEnabled(false);
    button->SetGlyph(QImage());
    // Disabled, the old glyph would show in the faded grey 179; FirstPixel returning (-1, -1)
    // means no such pixel is left.
    EXPECT_EQ(FirstPixel(Render(button), Grey(179)), QPoint(-1, -1));
}

TEST_F(ButtonTest, LargeButtonRepeatsThePattern) {
    button->setGeometry(0, 0, 700, 80);
    parent.resize(800, 100);
    button->SetNormalFlat(false);
    button->SetDown(true);
    const QImage img = Render(button);
    const QImage& p = TZULButton::PressedPattern();
    // The pattern is 640 x 64 and tiles from the button's own top-left, so (645, 70) repeats
    // pattern pixel (645 - 640, 70 - 64) = (5, 6).
    EXPECT_EQ(PixelAt(img, 645, 70), PixelAt(p, 5, 6));
    EXPECT_EQ(PixelAt(img, 646, 70), PixelAt(p, 6, 6));
}

TEST_F(ButtonTest, GlyphAndCaptionPlaces) {
    button->setGeometry(0, 0, 60, 60);
    button->SetShowAllwaysColor(true);
    button->SetMargin(3);
    button->SetCaption(QStringLiteral("Ab"));
    const QFontMetrics fm(button->font());
    // The glyph is 16 wide and the margin is 3. Centred in 60 that gives (60 - 16) / 2 = 22, while
    // Strikt_R gives 60 - 3 - 16 = 41. With a text height of 13, tp_top gives (60 - 13 - 3 - 16) /
    // 2 + 13 + 3 = 30.
    const int th = fm.height();
    const int tw = fm.horizontalAdvance(QStringLiteral("Ab"));
    struct Case {
        TBSTextPos pos;
        QPoint glyph;
    };
    const std::vector<Case> cases = {
        {tp_none, {22, 22}},
        {tp_Strikt_L, {3, 22}},
        {tp_Strikt_R, {41, 22}},
        {tp_top, {22, (60 - th - 3 - 16) / 2 + th + 3}},
        {tp_bottom, {22, 60 - (60 - th - 3 - 16) / 2 - th - 3 - 16}},
        {tp_left, {(60 - tw - 3 - 16) / 2 + tw / 2 + tw / 2 + 3, 22}},
    };
    for (const Case& c : cases) {
        button->SetCaptionPosition(c.pos);
        // The red block lies 4 pixels inside the glyph.
        EXPECT_EQ(FirstPixel(Render(button), clRed), c.glyph + QPoint(4, 4)) << c.pos;
    }

    // Without a caption nothing pushes the glyph up or down: (60 - 0 - 3 - 16) / 2 = 20.
    button->SetCaption(QString());
    const std::vector<Case> uncaptioned = {{tp_top, {22, 20 + 3}}, {tp_bottom, {22, 40 - 3 - 16}}};
    for (const Case& c : uncaptioned) {
        button->SetCaptionPosition(c.pos);
        EXPECT_EQ(FirstPixel(Render(button), clRed), c.glyph + QPoint(4, 4)) << c.pos;
    }
}

TEST_F(ButtonTest, CaptionHiddenWithTpNoneAndStillWithoutGlyph) {
    // A 1 x 1 glyph's only pixel is also its bottom-left, so the whole glyph is transparent and
    // draws nothing.
    QImage none(1, 1, QImage::Format_RGB32);
    none.fill(Qt::white);
    button->SetGlyph(none);
    button->SetCaption(QStringLiteral("r"));
    button->SetEdgestyle(bs_none);
    button->SetColorHighlight(clNone);
    button->SetSimpleAnimation(true);
    QImage background(button->size(), QImage::Format_RGB32);
    background.fill(ToQColor(kBackground));
    EXPECT_EQ(Render(button).convertToFormat(QImage::Format_RGB32), background);

    // With tp_center the caption shows, and under the pointer it stays where it was: the
    // one-pixel move needs a glyph of width 2 or more.
    button->SetCaptionPosition(tp_center);
    // The hover text colour is made equal to the normal one, so the comparison under the pointer
    // tests only the caption's position.
    button->SetColorHighlightText(button->FontColor());
    const QImage rest = Render(button);
    EXPECT_NE(rest.convertToFormat(QImage::Format_RGB32), background);
    Enter(button);
    EXPECT_EQ(Render(button), rest);
}

TEST_F(ButtonTest, SimpleAnimationMovesTheGlyphUnderThePointer) {
    button->SetSimpleAnimation(true);
    button->SetShowAllwaysColor(true);
    // At rest the red block starts at (16, 8). Under the pointer it is one pixel lower, and a down
    // button draws it at rest height again.
    EXPECT_EQ(FirstPixel(Render(button), clRed), QPoint(16, 8));
    Enter(button);
    EXPECT_EQ(FirstPixel(Render(button), clRed), QPoint(16, 9));
    button->SetNormalFlat(false);
    button->SetDown(true);
    EXPECT_EQ(FirstPixel(Render(button), clRed), QPoint(16, 8));
}

TEST_F(ButtonTest, PushToggleAndDoubleClick) {
    int clicks = 0;
    button->OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, button);
        ++clicks;
    };
    Click(button);
    EXPECT_EQ(clicks, 1);
    // A flat button never stays down after a click.
    EXPECT_FALSE(button->Down());

    button->SetNormalFlat(false);
    Click(button);
    EXPECT_TRUE(button->Down());
    Click(button);
    EXPECT_FALSE(button->Down());
    EXPECT_EQ(clicks, 3);

    // Press, release, double-click press, release: two clicks.
    Mouse(button, QEvent::MouseButtonPress, {5, 5});
    Mouse(button, QEvent::MouseButtonRelease, {5, 5});
    Mouse(button, QEvent::MouseButtonDblClick, {5, 5});
    Mouse(button, QEvent::MouseButtonRelease, {5, 5});
    // The double-click press counts as a press, so each release ends a click: 3 + 2 = 5.
    EXPECT_EQ(clicks, 5);
}

TEST_F(ButtonTest, ReleaseOutsideClicksNothing) {
    int clicks = 0, outs = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    button->OnMouseOut = [&](QObject*) { ++outs; };
    Enter(button);
    Mouse(button, QEvent::MouseButtonPress, {5, 5});
    Mouse(button, QEvent::MouseMove, {100, 5});
    EXPECT_EQ(outs, 1); // the drag took the pointer off
    Mouse(button, QEvent::MouseButtonRelease, {100, 5});
    // The leave that follows the release does not report a second exit, because the drag already
    // reported it.
    Leave(button); // what the window system reports after the release
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(outs, 1);
    // A right click is no click either.
    Mouse(button, QEvent::MouseButtonPress, {5, 5}, Qt::RightButton);
    Mouse(button, QEvent::MouseButtonRelease, {5, 5}, Qt::RightButton);
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, DisabledButtonIgnoresPressesButReportsEnterAndLeave) {
    int clicks = 0, ins = 0, outs = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    button->OnMouseIn = [&](QObject*) { ++ins; };
    button->OnMouseOut = [&](QObject*) { ++outs; };
    // Disabled, the button ignores presses but still reports the pointer entering and leaving.
    button->setEnabled(false);
    Enter(button);
    Click(button);
    Leave(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ins, 1);
    EXPECT_EQ(outs, 1);
}

TEST_F(ButtonTest, CtrlAndShiftRouting) {
    struct Case {
        std::string name;
        Qt::KeyboardModifiers atPress, atRelease;
        bool strgAssigned, shiftAssigned;
        std::string expected;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier, ctrl = Qt::ControlModifier,
                                shift = Qt::ShiftModifier;
    // The press decides the route: Ctrl held only at the release gives a plain click, and Ctrl let
    // go before the release still routes to OnSTRGClick. Ctrl wins over Shift. When the routed
    // handler is unset nothing runs, and OnClick does not run in its place.
    const std::vector<Case> cases = {
        {"plain", none, none, true, true, "click"},
        {"ctrl", ctrl, ctrl, true, true, "strg"},
        {"shift", shift, shift, true, true, "shift"},
        {"ctrl wins over shift", ctrl | shift, ctrl | shift, true, true, "strg"},
        {"ctrl let go before the release", ctrl, none, true, true, "strg"},
        {"ctrl pressed only at the release", none, ctrl, true, true, "click"},
        {"ctrl without its handler", ctrl, ctrl, false, true, ""},
        {"shift without its handler", shift, shift, true, false, ""},
    };
    for (const Case& c : cases) {
        std::string raised;
        button->OnClick = [&](QObject*) { raised += "click"; };
        // Both handlers are reset every case, because their lambdas capture `raised`, which is
        // local to one iteration.
        button->OnSTRGClick = nullptr;
        button->OnSHIFTClick = nullptr;
        if (c.strgAssigned) {
            button->OnSTRGClick = [&](QObject*) { raised += "strg"; };
        }
        if (c.shiftAssigned) {
            button->OnSHIFTClick = [&](QObject*) { raised += "shift"; };
        }
        Click(button, c.atPress, c.atRelease);
        EXPECT_EQ(raised, c.expected) << c.name;
    }
}

TEST_F(ButtonTest, RadioGroup) {
    // Three non-flat members share group 1. A flat member joins the same group, and a fourth
    // button in group 2 is down at the start and must stay so.
    std::vector<TZULButton*> group = {button, MakeButton(), MakeButton()};
    for (TZULButton* b : group) {
        b->SetGroupIndex(1);
        b->SetNormalFlat(false);
    }
    TZULButton* flatMember = MakeButton();
    flatMember->SetGroupIndex(1);
    TZULButton* otherGroup = MakeButton();
    otherGroup->SetGroupIndex(2);
    otherGroup->SetNormalFlat(false);
    otherGroup->SetDown(true);

    Click(group[1]);
    EXPECT_FALSE(group[0]->Down());
    EXPECT_TRUE(group[1]->Down());
    EXPECT_FALSE(group[2]->Down());
    EXPECT_TRUE(otherGroup->Down());

    // Clicking the down member again keeps it down.
    Click(group[1]);
    EXPECT_TRUE(group[1]->Down());

    // Writing Down False to the down member is undone by the group update.
    group[1]->SetDown(false);
    EXPECT_TRUE(group[1]->Down());

    // Writing Down True to another member pushes the rest up.
    group[2]->SetDown(true);
    EXPECT_FALSE(group[1]->Down());
    EXPECT_TRUE(group[2]->Down());

    // A press dragged off the button clicks nothing, yet the member becomes down.
    int clicks = 0;
    group[0]->OnClick = [&](QObject*) { ++clicks; };
    Mouse(group[0], QEvent::MouseButtonPress, {5, 5});
    Mouse(group[0], QEvent::MouseButtonRelease, {100, 100});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(group[0]->Down());
    // Member 0 going down pushed the earlier down member, 2, back up.
    EXPECT_FALSE(group[2]->Down());

    // A flat member of the group never stays down but still pushes the others up.
    Click(flatMember);
    EXPECT_FALSE(flatMember->Down());
    EXPECT_FALSE(group[0]->Down());
}

// The button reports once at the press, then every 80 ms until the release.
TEST_F(ButtonTest, MouseHoldRepeatsUntilRelease) {
    int holds = 0;
    button->OnMouseHold = [&](QObject*) { ++holds; };
    for (Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        // Once at the press, then every 80 ms until the release.
        holds = 0;
        std::vector<int> whileHeld;
        HoldUntil(
            button, {5, 5},
            [&] {
                // The condition is polled many times, and each poll overwrites whileHeld, so after
                // the release it holds the reading from the last poll while the button was held.
                whileHeld = RunningIntervals(*button);
                return holds >= 3;
            },
            held);
        EXPECT_EQ(whileHeld, std::vector<int>{80}) << held;
        const int atRelease = holds;
        EXPECT_FALSE(AnyTimerRunning(*button)) << held << ": the release ends the repeat";
        // 250 ms covers three 80 ms intervals, so a repeat still running would have raised the
        // count.
        QTest::qWait(250);
        EXPECT_EQ(holds, atRelease) << held << ": the release ends the repeat";

        // A release right after the press still lets the handler run once.
        holds = 0;
        HoldFor(button, {5, 5}, 0, held);
        EXPECT_EQ(holds, 1) << held;
    }
}

TEST_F(ButtonTest, MouseHoldSurvivesTheButtonBeingDeleted) {
    // Deleted by the handler at the press itself and at a later round of the repeat.
    for (int deleteAt : {1, 3}) {
        TZULButton* b = MakeButton();
        int holds = 0;
        b->OnMouseHold = [&](QObject* sender) {
            if (++holds == deleteAt) {
                delete sender;
            }
        };
        // QPointer becomes null when the button is deleted, so the test sees the deletion without
        // touching freed memory.
        QPointer<TZULButton> guard(b);
        EXPECT_TRUE(PressReturnsAtOnce(b, {5, 5}));
        EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }));
        // After the deletion no further call may reach the handler, so the count must stay at
        // deleteAt.
        QTest::qWait(200);
        EXPECT_EQ(holds, deleteAt);
    }
}

TEST_F(ButtonTest, ClickSurvivesTheButtonBeingDeleted) {
    // A handler may close what holds the button; the click must not touch it afterwards.
    const struct {
        const char* name;
        void (*click)(TZULButton*);
    } ways[] = {
        {"Click", [](TZULButton* b) { b->Click(); }},
        {"Press", [](TZULButton* b) { b->Press(); }},
        {"mouse",
         [](TZULButton* b) {
             QTest::mouseClick(b, Qt::LeftButton, {}, {5, 5});
         }},
    };
    for (const auto& way : ways) {
        TZULButton* b = MakeButton();
        int clicks = 0;
        b->OnClick = [&](QObject* sender) {
            ++clicks;
            delete sender;
        };
        QPointer<TZULButton> guard(b);
        way.click(b);
        EXPECT_TRUE(guard.isNull()) << way.name;
        EXPECT_EQ(clicks, 1) << way.name;
    }
}

TEST(ZULButtonHold, MouseHoldStopsWhenTheReleaseCannotArrive) {
    // For each break the hold callbacks must stop and the repeat timer end, with no release ever
    // sent.
    for (const HoldBreak& b : HoldBreaks()) {
        QWidget window;
        window.resize(200, 60);
        auto* button = new TZULButton(&window);
        int holds = 0;
        button->OnMouseHold = [&](QObject*) { ++holds; };
        window.show();
        EXPECT_TRUE(PressReturnsAtOnce(button, {5, 5})) << b.name;
        // Three calls, the press and two repeats, mean the repeat is running when the break is
        // applied.
        EXPECT_TRUE(QTest::qWaitFor([&] { return holds >= 3; })) << b.name;
        b.apply(window, *button);
        const int atBreak = holds;
        QTest::qWait(300);
        EXPECT_EQ(holds, atBreak) << b.name;
        EXPECT_FALSE(AnyTimerRunning(*button)) << b.name;
    }
}

TEST_F(ButtonTest, PopupMenuReplacesTheClick) {
    QMenu menu;
    menu.addAction(QStringLiteral("Eins"));
    int clicks = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    button->SetPopupMenu(&menu);
    Click(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(menu.isVisible());
    // The menu gets a "PopupComponent" property that points back at the button that opened it.
    EXPECT_EQ(menu.property("PopupComponent").value<QObject*>(), button);
    menu.hide();
}

// Receives the URLs that QDesktopServices sends to the "zctest" scheme. setUrlHandler looks up the
// slot by its name "open", which needs Q_OBJECT and the moc include at the end of the file.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

TEST_F(ButtonTest, ExecuteOpensTheTargetInsteadOfClicking) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("zctest"), &catcher, "open");
    int clicks = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    button->SetButtontyp(typ_execute);
    // Everything after the scheme, spaces and the semicolon included, reaches the handler as one
    // URL path.
    button->SetButton_Execute(QStringLiteral("zctest:hilfe; rm -rf /"));
    Click(button);
    // The handler is unregistered before any assertion, so an ASSERT that returns early does not
    // leave it registered for later tests.
    QDesktopServices::unsetUrlHandler(QStringLiteral("zctest"));
    // An execute button opens its target and does not run OnClick.
    EXPECT_EQ(clicks, 0);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls[0].scheme(), QStringLiteral("zctest"));
    EXPECT_EQ(catcher.urls[0].path(), QStringLiteral("hilfe; rm -rf /"));
}

} // namespace

#include "ZULButtonTest.moc"
