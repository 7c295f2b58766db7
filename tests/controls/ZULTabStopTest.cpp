// Keyboard use of the flat controls in windows that ask for it: Tab reaches them, a click
// never moves the focus, the focus shows as a dotted frame, and their keys act on them.
#include "controls/ZULTabStop.h"

#include "ControlTestSupport.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULHSlider.h"
#include "controls/ZULLabel.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>

using namespace testsupport;

namespace {

// The fixture puts a line edit first, then four flat controls in creation order. The controls
// start with NoFocus and get tab stops only through SetTabStop(true). The window must really be
// active, or no focus widget exists; the ASSERT ends a test whose window never became active. The
// focus then starts on the line edit.
class TabStop : public ::testing::Test {
protected:
    void SetUp() override {
        host.resize(300, 200);
        first = new QLineEdit(&host);
        first->setGeometry(0, 0, 100, 20);
        button = new TZULButton(&host);
        button->setGeometry(10, 30, 80, 24);
        button->SetCaption(QStringLiteral("Drucken"));
        button->OnClick = [this](QObject*) { ++clicks; };
        box = new TZULCheckBox(&host);
        box->setGeometry(10, 60, 120, 20);
        box->SetCaption("Transparenz");
        slider = new TZULHSlider(&host);
        slider->setGeometry(10, 90, 101, 14);
        slider->SetMaxValue(255);
        link = new TZULLabel(&host);
        link->setGeometry(10, 110, 120, 20);
        link->SetLabelTyp(lthyperlink);
        link->SetCaption("zephcalc.example");
        link->OnClick = [this](QObject*) { ++linkClicks; };
        // Until a tab stop is requested, none of the flat controls takes focus.
        for (auto* control : std::initializer_list<QWidget*>{button, box, slider, link}) {
            EXPECT_EQ(control->focusPolicy(), Qt::NoFocus);
        }
        button->SetTabStop(true);
        box->SetTabStop(true);
        slider->SetTabStop(true);
        link->SetTabStop(true);
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        first->setFocus();
    }

    // The application's focus widget is where each key click is sent, so keys always go where the
    // focus really is.
    QWidget* Focused() const { return QApplication::focusWidget(); }

    QWidget host;
    QLineEdit* first = nullptr;
    TZULButton* button = nullptr;
    TZULCheckBox* box = nullptr;
    TZULHSlider* slider = nullptr;
    TZULLabel* link = nullptr;
    int clicks = 0;
    int linkClicks = 0;
};

// Tab goes through the controls in the order they were created and then wraps back to the line
// edit. Shift+Tab from the line edit goes back to the last control, the link.
TEST_F(TabStop, TabVisitsTheControlsInTurnAndShiftTabGoesBack) {
    const std::vector<QWidget*> order = {button, box, slider, link, first};
    for (QWidget* expected : order) {
        QTest::keyClick(Focused(), Qt::Key_Tab);
        EXPECT_EQ(Focused(), expected) << expected->metaObject()->className();
    }
    QTest::keyClick(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), link);
}

// A click still raises OnClick once, but the focus stays on the line edit.
TEST_F(TabStop, AClickLeavesTheFocusWhereItWas) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(40, 12));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Focused(), first);
}

// The dotted frame lies on row 1, from x 1 to width minus 2, and every other pixel of it changes.
// For the width of 80 that is 78 pixels, of which (78 + 1) / 2 = 39 change. The middle of the
// button stays as it was, and when the focus leaves, the image returns exactly to its first state.
TEST_F(TabStop, TheFocusShowsAsADottedFrameOnTheControlOnly) {
    const QImage before = Render(button);
    button->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    const QImage focused = Render(button);
    // The frame lies one pixel inside the edge; every other pixel of it changes.
    int changed = 0;
    for (int x = 1; x < button->width() - 1; ++x) {
        changed += focused.pixel(x, 1) != before.pixel(x, 1) ? 1 : 0;
    }
    EXPECT_EQ(changed, (button->width() - 2 + 1) / 2);
    EXPECT_EQ(focused.pixel(40, 12), before.pixel(40, 12));
    first->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(Render(button), before);
}

// Each case names a control, a key, a reading of the outcome and the value that reading should
// give. The slider runs from 0 to 255: Right moves one step to 1, Left at 0 stays at 0, PageUp
// moves a tenth (255 / 10 gives 25), and End goes to 255. Enter presses the button and follows the
// link but does not tick the box.
TEST_F(TabStop, KeysActOnTheFocusedControl) {
    const struct {
        const char* name;
        QWidget* control;
        Qt::Key key;
        std::function<int()> outcome;
        int expected;
    } cases[] = {
        {"Space presses the button", button, Qt::Key_Space, [this] { return clicks; }, 1},
        {"Enter presses the button", button, Qt::Key_Return, [this] { return clicks; }, 1},
        {"Space ticks the box", box, Qt::Key_Space, [this] { return box->Checked() ? 1 : 0; }, 1},
        {"Enter leaves the box", box, Qt::Key_Return, [this] { return box->Checked() ? 1 : 0; }, 0},
        {"Enter follows the link", link, Qt::Key_Return, [this] { return linkClicks; }, 1},
        {"Right moves the slider a step", slider, Qt::Key_Right,
         [this] { return slider->Position(); }, 1},
        {"Left stops at the start", slider, Qt::Key_Left, [this] { return slider->Position(); }, 0},
        {"PageUp moves a tenth", slider, Qt::Key_PageUp, [this] { return slider->Position(); }, 25},
        {"End goes to the end", slider, Qt::Key_End, [this] { return slider->Position(); }, 255},
    };
    // The counters, the box and the slider are reset before every case, so no case sees what an
    // earlier one did. The focus is set with the Tab reason, as Tab itself would set it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        linkClicks = 0;
        box->SetChecked(false);
        slider->SetPosition(0);
        c.control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(c.control, c.key);
        EXPECT_EQ(c.outcome(), c.expected);
    }
}

// Space with Alt held does not press the button, and a disabled box does not tick on Space even
// while it has the focus.
TEST_F(TabStop, ADisabledControlOrAModifiedKeyDoesNothing) {
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Space, Qt::AltModifier);
    EXPECT_EQ(clicks, 0);
    box->setFocus(Qt::TabFocusReason);
    box->setEnabled(false);
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_FALSE(box->Checked());
}

// The button's accessible interface has no children, so the focus frame is not shown to screen
// readers as a part of its own. After SetTabStop(false) the button is back to NoFocus, and Tab
// from the line edit skips it and lands on the box.
TEST_F(TabStop, TakenBackTheControlIsLeftOutAgainAndReadersNeverSeeTheFrame) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->childCount(), 0);
    button->SetTabStop(false);
    EXPECT_FALSE(button->TabStop());
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), box);
}

} // namespace
