/*
 * Tests of TSpezialSpin, in five groups. The free functions SpezialSpinFormat and SpezialSpinParse
 * are checked on their own. A configured spin is rendered on a parent to check its geometry and
 * pixels. The value setters are checked for clamping and range limits. Typing, arrow keys and
 * Enter are checked through the editor. Mouse holds run through the support helpers: the press
 * returns at once, the control's own timers step the value from the event loop, and a release or a
 * broken hold ends it. The SpinKeys fixture counts OnDelayedChange calls and times each one from
 * the last typed key; SpinMouse reuses that fixture and points the hold helpers at its spin.
 */
#include "controls/SpezialSpin.h"

#include "ControlTestSupport.h"

#include <QElapsedTimer>
#include <QTest>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace testsupport;

namespace {

// spin_nachkomma of the main window: decimals 0..14, read-only editor, one-pixel frame.
void ConfigureNachkomma(TSpezialSpin& spin) {
    // The rectangle and pixel expectations in NachkommaGeometryAndPixels are all measured inside
    // this 53 x 22 box, and Render grabs this region of the parent.
    spin.setGeometry(337, 1, 53, 22);
    spin.SetNachkommaStellen(0);
    spin.SetChangeDelay(1000);
    // Both value setters run before the limits. MaxValue is still 0, which ClampingAndSettings
    // shows means no upper bound, so 14 is kept; SetMaxValue(14) below then leaves it unchanged.
    spin.SetValueReal(14);
    spin.SetValue(14);
    spin.SetMinValue(0);
    spin.SetMaxValue(14);
    spin.SetMarginTop(0);
    spin.SetEditorEnabled(false);
    spin.SetTextCenter(true);
    spin.SetColor(clWhite);
    spin.SetBorderWidth(1);
    spin.SetBorderColWidth1(clGray);
    spin.SetArrowSize(9);
    spin.SetArrowColor(clBlack);
    spin.SetTextSpacing(0);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    spin.setFont(font);
    spin.SetFontColor(clBlack);
}

// Thousands are grouped with dots and the decimal places follow a comma. -1234567.891 at 2 places
// shows ",89", and 0.125 at 8 places is padded with zeros. With the plus flag, zero gets ± and a
// positive value gets +. A negative zero prints as a plain 0.
TEST(SpezialSpinText, Format) {
    struct Case {
        double value;
        int decimals;
        bool thousands, plus;
        const char16_t* expected;
    };
    const std::vector<Case> cases = {
        {1234.5, 2, true, false, u"1.234,50"},
        {1234.5, 2, false, false, u"1234,50"},
        {-1234567.891, 2, true, false, u"-1.234.567,89"},
        {999, 0, true, false, u"999"},
        {123456, 0, true, false, u"123.456"},
        {0.125, 8, true, false, u"0,12500000"},
        {0, 0, true, true, u"\u00B10"},
        {5, 1, true, true, u"+5,0"},
        {-5, 0, true, true, u"-5"},
        {-0.0, 0, true, false, u"0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpezialSpinFormat(c.value, c.decimals, c.thousands, c.plus),
                  QString::fromUtf16(c.expected))
            << c.value << " with " << c.decimals;
    }
}

// Surrounding spaces and tabs are trimmed. A leading +, - or ± is accepted, and a sign alone, an
// empty text or blanks all read as 0. The comma is the decimal mark and dots group thousands, so
// ",5" is 0.5. An exponent is accepted: "1,5e2" gives 150. Letters, trailing junk, a second comma
// or a doubled sign give nullopt.
TEST(SpezialSpinText, Parse) {
    struct Case {
        const char16_t* text;
        std::optional<double> expected;
    };
    const std::vector<Case> cases = {
        {u"1.234,50", 1234.5},
        {u" +5 \t", 5.0},
        {u"\u00B10", 0.0},
        {u"-", 0.0},
        {u"", 0.0},
        {u"  ", 0.0},
        {u"-3,25", -3.25},
        {u",5", 0.5},
        {u"1,5e2", 150.0},
        {u"abc", std::nullopt},
        {u"12a", std::nullopt},
        {u"1,2,3", std::nullopt},
        {u"--1", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SpezialSpinParse(QString::fromUtf16(c.text)), c.expected)
            << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(SpezialSpinLayout, NachkommaGeometryAndPixels) {
    QWidget parent;
    parent.resize(400, 30);
    TSpezialSpin spin(&parent);
    ConfigureNachkomma(spin);
    // The two-point QRect constructor is inclusive. The up button therefore covers rows 1..10 and
    // the down button rows 11..20, 16 pixels wide each, with no gap between them; the interior
    // ends at x 33, one column before the buttons' left line at 34.
    EXPECT_EQ(spin.Editor()->geometry(), QRect(3, 3, 27, 16));
    EXPECT_EQ(spin.UpButtonRect(), QRect(QPoint(35, 1), QPoint(50, 10)));
    EXPECT_EQ(spin.DownButtonRect(), QRect(QPoint(35, 11), QPoint(50, 20)));
    EXPECT_EQ(spin.InteriorRect(), QRect(QPoint(1, 1), QPoint(33, 20)));

    const QImage img = Render(&spin);
    const TColor face = ResolveColor(clBtnFace);
    // The frame is checked on all four outer edges (x 0 and 52, y 0 and 21). The up arrow's tip is
    // at (43, 3) over a base row at y 6 running from x 40 to 46. The down arrow mirrors it, with
    // its base at y 13 and its tip at (43, 16). Button face lies just outside each arrow.
    const PixelList pixels = {
        {{0, 10}, clGray},   {{20, 0}, clGray},   {{20, 21}, clGray}, {{52, 10}, clGray},
        {{1, 1}, clWhite},   {{33, 20}, clWhite}, {{34, 5}, clGray}, // left line of the buttons
        {{35, 1}, clWhite},  {{51, 5}, clWhite},  {{51, 10}, clGray}, {{36, 2}, face},
        {{36, 12}, face},    {{35, 11}, clWhite}, {{43, 3}, clBlack}, {{40, 6}, clBlack},
        {{46, 6}, clBlack},  {{39, 6}, face},     {{43, 2}, face},    {{40, 13}, clBlack},
        {{46, 13}, clBlack}, {{43, 16}, clBlack}, {{43, 17}, face},
    };
    ExpectPixels(img, pixels, "spin_nachkomma");
    // With 0 places the value 14 shows without a decimal part.
    EXPECT_EQ(spin.ValueText(), QStringLiteral("14"));
}

// Width 1 draws the border colour, or the button shadow when disabled. Width 2 gives a sunken
// look: shadow then dark shadow on the outer left and top, white on the right and bottom, and face
// on the inner right. At width 0 the left and top edge pixels read white and the right edge reads
// shadow.
TEST(SpezialSpinLayout, FrameColoursByBorderWidthAndState) {
    const TColor shadow = ResolveColor(clBtnShadow);
    const TColor dark = ResolveColor(cl3DDkShadow);
    const TColor face = ResolveColor(clBtnFace);
    struct Case {
        const char* name;
        int border;
        bool enabled;
        PixelList pixels;
    };
    const std::vector<Case> cases = {
        {"width 1", 1, true, {{{0, 10}, clGray}, {{52, 10}, clGray}, {{40, 10}, clGray}}},
        {"width 1 disabled", 1, false, {{{0, 10}, shadow}, {{52, 5}, shadow}}},
        {"width 2",
         2,
         true,
         {{{0, 10}, shadow},
          {{1, 10}, dark},
          {{20, 1}, dark},
          {{52, 10}, clWhite},
          {{20, 21}, clWhite},
          {{51, 10}, face},
          {{34, 5}, clWhite},
          {{50, 5}, shadow}}},
        {"width 0", 0, true, {{{0, 10}, clWhite}, {{20, 0}, clWhite}, {{52, 10}, shadow}}},
    };
    for (const Case& c : cases) {
        QWidget parent;
        parent.resize(400, 30);
        TSpezialSpin spin(&parent);
        ConfigureNachkomma(spin);
        // The interior is switched from white to button face, so any white pixel expected in these
        // cases comes from the frame drawing, not from the fill.
        spin.SetColor(clBtnFace);
        spin.SetBorderWidth(c.border);
        spin.setEnabled(c.enabled);
        ExpectPixels(Render(&spin), c.pixels, c.name);
    }
}

TEST(SpezialSpinLayout, ArrowColoursWhilePressedAndDisabled) {
    QWidget parent;
    parent.resize(400, 30);
    TSpezialSpin spin(&parent);
    ConfigureNachkomma(spin);
    // 5 lies strictly inside the 0..14 limits set by ConfigureNachkomma.
    spin.SetValue(5);
    const TColor highlight = ResolveColor(clHighlight);
    // The image is taken while the up arrow at (40, 5) is held. The release follows right after
    // the grab, so the repeat started by the press stops before the disabled half.
    EXPECT_TRUE(PressReturnsAtOnce(&spin, {40, 5}));
    const QImage pressed = Render(&spin);
    Mouse(&spin, QEvent::MouseButtonRelease, {40, 5});
    // The pressed up arrow is drawn in the highlight colour, one pixel higher.
    EXPECT_EQ(PixelAt(pressed, 43, 2), highlight);
    EXPECT_EQ(PixelAt(pressed, 40, 5), highlight);
    EXPECT_NE(PixelAt(pressed, 40, 6), highlight);
    EXPECT_EQ(PixelAt(pressed, 40, 13), clBlack) << "the down arrow is not pressed";

    spin.setEnabled(false);
    const QImage disabled = Render(&spin);
    // At rest the up arrow's tip is at (43, 3). Disabled it is at (43, 4), and the old tip
    // position shows button face.
    EXPECT_EQ(PixelAt(disabled, 43, 4), clWhite) << "disabled arrows are one pixel lower";
    EXPECT_EQ(PixelAt(disabled, 40, 7), clWhite);
    EXPECT_EQ(PixelAt(disabled, 43, 3), ResolveColor(clBtnFace));
}

TEST(SpezialSpinLayout, TextBeforeMovesTheBoxAndLowersTheSubscript) {
    QWidget parent;
    parent.resize(300, 40);
    TSpezialSpin plain(&parent);
    TSpezialSpin lowered(&parent);
    for (TSpezialSpin* s : {&plain, &lowered}) {
        s->setGeometry(0, 0, 200, 30);
        s->SetColor(clWhite);
        s->SetFontColor(clBlack);
        s->SetTextBefore(QStringLiteral("ab12"));
    }
    // Only this spin lowers part of its label; the plain one gives the baseline that the lowered
    // one is measured against.
    lowered.SetTextBeforeSubScriptcCount(2);
    const QFontMetrics fm(plain.font());
    const int boxLeft = fm.horizontalAdvance(QStringLiteral("ab12")) + 4;
    // The box begins 4 pixels after the label's advance, and the interior lies 2 further in. An
    // advance of 24 puts the box at 28 and the interior at 30.
    EXPECT_EQ(plain.InteriorRect().left(), boxLeft + 2);

    // "a" stays on the line, "b12" moves down by a third of the text height.
    auto lowestInk = [&](TSpezialSpin& s, int from, int to) {
        const QImage img = s.grab().toImage();
        int lowest = -1;
        for (int y = 0; y < img.height(); ++y) {
            for (int x = from; x < to; ++x) {
                if (qGray(img.pixel(x, y)) < 128) {
                    lowest = y;
                }
            }
        }
        return lowest;
    };
    const int headEnd = fm.horizontalAdvance(QStringLiteral("a"));
    EXPECT_EQ(lowestInk(lowered, 0, headEnd), lowestInk(plain, 0, headEnd));
    // The drop uses integer division: a text height of 13 gives 13 / 3 = 4 pixels.
    EXPECT_EQ(lowestInk(lowered, headEnd, boxLeft - 4),
              lowestInk(plain, headEnd, boxLeft - 4) + fm.height() / 3);
}

TEST(SpezialSpinValue, ClampingAndSettings) {
    TSpezialSpin spin;
    // The default MinValue of 0 applies without any setter call.
    spin.SetValueReal(-3);
    EXPECT_EQ(spin.ValueReal(), 0.0) << "MinValue 0 clamps negatives";
    spin.SetValueReal(1e6);
    EXPECT_EQ(spin.ValueReal(), 1e6) << "MaxValue 0: no upper bound";
    spin.SetMaxValue(-5);
    EXPECT_EQ(spin.ValueReal(), 1e6) << "negative MaxValue: no upper bound";
    // Lowering the maximum clamps the stored 1e6 at once, not only on the next set.
    spin.SetMaxValue(14);
    EXPECT_EQ(spin.ValueReal(), 14.0);
    EXPECT_EQ(spin.ValueText(), QStringLiteral("14"));
    spin.SetMinValue(-10);
    // The value is set while the spin still has 0 places, yet it keeps its fraction: raising the
    // places to 2 shows "-2,75", not a rounded value.
    spin.SetValueReal(-2.75);
    spin.SetNachkommaStellen(2);
    // Value is the integer part truncated toward zero (-2.75 gives -2), and ValuePrec keeps the
    // sign of the rest (-0.75).
    EXPECT_EQ(spin.Value(), -2);
    EXPECT_DOUBLE_EQ(spin.ValuePrec(), -0.75);
    EXPECT_EQ(spin.ValueText(), QStringLiteral("-2,75"));
    spin.SetPlusZeichenPositiveWerte(true);
    spin.SetValueReal(0);
    EXPECT_EQ(spin.ValueText(), QString::fromUtf16(u"\u00B10,00"));

    // The step is ten to the minus number of places, exactly as the power function gives it.
    for (int places = 0; places <= 8; ++places) {
        spin.SetNachkommaStellen(places);
        // EXPECT_EQ compares exactly, so the step must be the very double that pow returns, not
        // one built by repeated division.
        EXPECT_EQ(spin.StepSize(), std::pow(10.0, -places)) << places;
    }
    // Places are clamped to 0..8. Both ends are checked, together with the step that follows from
    // the clamped value.
    spin.SetNachkommaStellen(12);
    EXPECT_EQ(spin.NachkommaStellen(), 8);
    EXPECT_EQ(spin.StepSize(), 1e-8);
    spin.SetNachkommaStellen(-1);
    EXPECT_EQ(spin.NachkommaStellen(), 0);
    EXPECT_EQ(spin.StepSize(), 1.0);
    // A delay of 0 is replaced by 400. Border width is capped at 2, and arrow size is held within
    // 6..72.
    spin.SetChangeDelay(0);
    EXPECT_EQ(spin.ChangeDelay(), 400);
    spin.SetBorderWidth(5);
    EXPECT_EQ(spin.BorderWidth(), 2);
    spin.SetArrowSize(2);
    EXPECT_EQ(spin.ArrowSize(), 6);
    spin.SetArrowSize(100);
    EXPECT_EQ(spin.ArrowSize(), 72);
}

TEST(SpezialSpinValue, IntegerPartSaturates) {
    TSpezialSpin spin;
    // The minimum is lowered first so that -5e9 is not clamped to the default 0 before Value is
    // read.
    spin.SetMinValue(-1e12);
    spin.SetValueReal(5e9);
    // 5e9 exceeds INT_MAX (2147483647), so the integer part saturates instead of wrapping.
    EXPECT_EQ(spin.Value(), INT_MAX);
    spin.SetValueReal(-5e9);
    EXPECT_EQ(spin.Value(), INT_MIN);
}

// Each test gets a fresh spin with a 200 ms change delay and a minimum of -100, so keys can step
// below zero. Every delayed report is counted and stamped with the milliseconds since the last
// typed key.
class SpinKeys : public ::testing::Test {
protected:
    SpinKeys() {
        spin.SetChangeDelay(200);
        spin.SetMinValue(-100);
        spin.OnDelayedChange = [this](QObject*) {
            ++changes;
            firedAfter = sinceRelease.elapsed();
        };
    }

    void Type(const QString& text) {
        // The editor is cleared first, so the typed text replaces the old value instead of adding
        // to it.
        spin.Editor()->clear();
        for (QChar ch : text) {
            QTest::keyClick(spin.Editor(), ch.toLatin1());
        }
        // The clock starts after the last keyClick, so firedAfter measures from the last key
        // release.
        sinceRelease.start();
    }

    void Release(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // keyClick sends both press and release to the editor.
        QTest::keyClick(spin.Editor(), key, mods);
    }

    TSpezialSpin spin;
    int changes = 0;
    qint64 firedAfter = -1;
    QElapsedTimer sinceRelease;
};

TEST_F(SpinKeys, TypedValueFiresOnceTheDelayAfterTheLastRelease) {
    Type(QStringLiteral("42"));
    // Waiting is the delay's single timer, started by the last release.
    EXPECT_EQ(changes, 0);
    // The delay is one timer, started by the last key, not one timer per key.
    EXPECT_EQ(RunningIntervals(spin), std::vector<int>{200});
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 30000));
    // 190 is 5 % under the 200 ms delay, the margin by which a Qt coarse timer may fire early.
    EXPECT_GE(firedAfter, 190);
    EXPECT_EQ(spin.ValueReal(), 42.0);
    EXPECT_FALSE(AnyTimerRunning(spin));
    // 300 ms more, past another full delay, proves that the single report is not repeated.
    QTest::qWait(300);
    EXPECT_EQ(changes, 1);
}

TEST_F(SpinKeys, ReadingTheValueCancelsThePendingChange) {
    Type(QStringLiteral("7"));
    EXPECT_EQ(spin.Value(), 7);
    // 350 ms is well past the 200 ms delay, so a change still pending would have fired by now.
    QTest::qWait(350);
    EXPECT_EQ(changes, 0);
    // The next apply compares against the last applied text, which is still the start one.
    Release(Qt::Key_Return);
    EXPECT_EQ(changes, 1);
    Release(Qt::Key_Return);
    EXPECT_EQ(changes, 1);
}

TEST_F(SpinKeys, MinusAloneReadsAsZeroThenTheMinimum) {
    spin.SetMinValue(2);
    Type(QStringLiteral("-"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !AnyTimerRunning(spin); }, 30000));
    // A lone "-" parses as 0, and the minimum of 2 then raises it. The editor shows the clamped
    // value once the delay timer has stopped.
    EXPECT_EQ(spin.Editor()->text(), QStringLiteral("2"));
}

TEST_F(SpinKeys, NonsenseKeepsTheValue) {
    spin.SetValue(9);
    Type(QStringLiteral("x"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !AnyTimerRunning(spin); }, 30000));
    // "x" fails to parse, so the value 9 stays and the editor is set back to its text.
    EXPECT_EQ(spin.Editor()->text(), QStringLiteral("9"));
}

TEST_F(SpinKeys, ArrowAndPageKeys) {
    struct Case {
        Qt::Key key;
        double expected;
    };
    const std::vector<Case> cases = {
        {Qt::Key_Up, 1},    {Qt::Key_Right, 1},     {Qt::Key_PageUp, 1}, {Qt::Key_Down, -1},
        {Qt::Key_Left, -1}, {Qt::Key_PageDown, -1}, {Qt::Key_A, 0},
    };
    // The key handler records each key it is given; it does not change the value.
    std::vector<int> reported;
    spin.OnArrowKeyChanged = [&](QObject*, int key, Qt::KeyboardModifiers) {
        reported.push_back(key);
    };
    for (bool allow : {true, false}) {
        spin.SetAllowArrowKeyChange(allow);
        for (const Case& c : cases) {
            // Each case starts from 0, so the expected values are steps of one from zero. The
            // minimum of -100 lets the down keys reach -1.
            spin.SetValue(0);
            reported.clear();
            Release(c.key);
            EXPECT_EQ(spin.ValueReal(), allow ? c.expected : 0.0) << c.key << " " << allow;
            // Every key is reported, Key_A included and also when arrow changes are not allowed;
            // the allow flag only decides whether the value moves.
            EXPECT_EQ(reported, std::vector<int>{c.key});
        }
    }
}

TEST_F(SpinKeys, CtrlEnterAndKeyEvents) {
    int strgEnter = 0;
    spin.OnKeySTRGENTER = [&](QObject*) { ++strgEnter; };
    Release(Qt::Key_Return);
    EXPECT_EQ(strgEnter, 0);
    Release(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(strgEnter, 1);

    // A key-down handler that swallows digits keeps them out of the editor.
    spin.OnKeyDown = [](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key >= Qt::Key_0 && key <= Qt::Key_9) {
            key = 0;
        }
    };
    spin.Editor()->setText(QStringLiteral("5"));
    QTest::keyClick(spin.Editor(), '3');
    EXPECT_EQ(spin.Editor()->text(), QStringLiteral("5"));
}

// Holds always target the fixture's spin, so the tests pass only a point, a time or a condition.
class SpinMouse : public SpinKeys {
protected:
    void HoldFor(QPoint at, int ms, Qt::MouseButton button = Qt::LeftButton) {
        testsupport::HoldFor(&spin, at, ms, button);
    }
    void HoldUntil(QPoint at, const std::function<bool()>& done,
                   Qt::MouseButton button = Qt::LeftButton) {
        testsupport::HoldUntil(&spin, at, done, button);
    }
};

TEST_F(SpinMouse, ClickStepsOnceAndReportsOnRelease) {
    // A hold of 0 ms presses, then releases from the event loop before any repeat. HoldFor returns
    // only after the release has run, and by then the report count has already risen, without
    // waiting out the 200 ms delay.
    HoldFor(spin.UpButtonRect().center(), 0);
    EXPECT_EQ(spin.ValueReal(), 1.0);
    EXPECT_EQ(changes, 1);
    HoldFor(spin.DownButtonRect().center(), 0);
    EXPECT_EQ(spin.ValueReal(), 0.0);
    EXPECT_EQ(changes, 2);
    // Outside both buttons: no change, yet the release reports.
    HoldFor(QPoint(10, 10), 0);
    EXPECT_EQ(spin.ValueReal(), 0.0);
    EXPECT_EQ(changes, 3);
}

TEST_F(SpinMouse, HoldingRepeatsWithAGrowingIncrement) {
    // The first step after 100 ms, then one every 250 ms: 1, 3, 6, 10 ... What the repeat waits
    // for is read from its timer after the press and after each step, so a busy machine that
    // stretches the waits changes nothing.
    std::vector<QString> shown;
    std::vector<std::vector<int>> waits;
    // Each step is seen through the editor text, and the running timer intervals are read right
    // after it.
    QObject::connect(spin.Editor(), &QLineEdit::textChanged, [&](const QString& text) {
        shown.push_back(text);
        waits.push_back(RunningIntervals(spin));
    });
    HoldUntil(spin.UpButtonRect().center(), [&] {
        // HoldUntil calls the condition right after the press, before any step. This first call
        // stores the wait before the first step, the {100}, and each of the four text changes then
        // adds one more entry, giving five.
        if (waits.empty()) {
            waits.push_back(RunningIntervals(spin));
        }
        return shown.size() >= 4;
    });
    const std::vector<QString> expected = {"1", "3", "6", "10"};
    // The increment grows by one each step: 0+1 = 1, +2 = 3, +3 = 6, +4 = 10.
    EXPECT_EQ(shown, expected);
    const std::vector<std::vector<int>> expectedWaits = {{100}, {250}, {250}, {250}, {250}};
    EXPECT_EQ(waits, expectedWaits);
    // The next hold starts with one step again.
    const double before = spin.ValueReal();
    HoldFor(spin.UpButtonRect().center(), 0);
    EXPECT_EQ(spin.ValueReal(), before + 1);
}

// A click after an arrow key moves one step, not more. Down then down gives -2, up then up gives
// 2, and PageUp then down returns to 0.
TEST_F(SpinMouse, ClickAfterAnArrowKeyMovesOneStep) {
    struct Case {
        Qt::Key key;
        bool upArrow;
        double expected;
    };
    const std::vector<Case> cases = {
        {Qt::Key_Down, false, -2},
        {Qt::Key_Up, true, 2},
        {Qt::Key_PageUp, false, 0},
    };
    for (const Case& c : cases) {
        spin.SetValue(0);
        Release(c.key);
        const QRect arrow = c.upArrow ? spin.UpButtonRect() : spin.DownButtonRect();
        HoldFor(arrow.center(), 0);
        EXPECT_EQ(spin.ValueReal(), c.expected) << c.key;
    }
}

TEST_F(SpinMouse, EveryMouseButtonRepeatsUntilItsRelease) {
    for (Qt::MouseButton held : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        spin.SetValue(0);
        changes = 0;
        // Steps after 100 and 350 ms, by 1 and 2.
        HoldUntil(
            spin.UpButtonRect().center(),
            [&] { return spin.Editor()->text() == QStringLiteral("3"); }, held);
        // Steps at 100 and 350 ms add 1 and then 2, so the text reaches 3 before the release.
        const QString atRelease = spin.Editor()->text();
        EXPECT_EQ(atRelease, QStringLiteral("3")) << held;
        // 400 ms is longer than the 250 ms repeat interval, so a repeat still running would have
        // changed the text by now.
        QTest::qWait(400);
        EXPECT_FALSE(AnyTimerRunning(spin)) << held;
        EXPECT_EQ(spin.Editor()->text(), atRelease) << held << ": the release ends the repeat";
        // One report for the whole hold, sent at its end, however many steps it took.
        EXPECT_EQ(changes, 1) << held;
    }
}

// For each way a held release can be lost, the repeat must stop and report once, as a release
// would. The dialog, menu or widget each break creates is a child of the window and goes with it
// at the end of the iteration.
TEST(SpezialSpinHold, StopsWhenTheReleaseCannotArrive) {
    for (const HoldBreak& b : HoldBreaks()) {
        QWidget window;
        window.resize(200, 60);
        auto* spin = new TSpezialSpin(&window);
        int reports = 0;
        spin->OnDelayedChange = [&](QObject*) { ++reports; };
        // The window is shown before the press, so the breaks that act on it (closing it, a modal
        // dialog, a popup, a mouse grab) have a shown window to act on.
        window.show();
        EXPECT_TRUE(PressReturnsAtOnce(spin, spin->UpButtonRect().center())) << b.name;
        // A text of at least 3 means at least two steps have run, 1 and then +2, so the repeat is
        // active when the break comes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return spin->Editor()->text().toInt() >= 3; })) << b.name;
        b.apply(window, *spin);
        const QString atBreak = spin->Editor()->text();
        QTest::qWait(600);
        EXPECT_FALSE(AnyTimerRunning(*spin)) << b.name;
        EXPECT_EQ(spin->Editor()->text(), atBreak) << b.name;
        EXPECT_EQ(reports, 1) << b.name << ": the hold ends as on a release";
    }
}

TEST(SpezialSpinHold, DeletingTheHeldControlIsSafe) {
    // A spin without a parent, deleted by hand while its up button is still held.
    auto* spin = new TSpezialSpin;
    EXPECT_TRUE(PressReturnsAtOnce(spin, spin->UpButtonRect().center()));
    // The first step is in, so the repeat is running when the control is deleted.
    EXPECT_TRUE(QTest::qWaitFor([&] { return spin->Editor()->text() == QStringLiteral("1"); }));
    delete spin;
    // The repeat went with the control: nothing steps a deleted one.
    QTest::qWait(400);
}

} // namespace
