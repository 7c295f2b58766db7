// The log window itself: its tool bar and text at the start, its tool buttons under the
// pointer, and hiding.
#include "../../controls/ControlTestSupport.h"
#include "LogWindowFixture.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULLines.h"

#include <QFontInfo>
#include <QTest>

TEST_F(LogWindowTest, StartsReadOnlyInAMonospacedFontWithItsPictures) {
    EXPECT_TRUE(log.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(log.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(log.windowTitle(), "noch nicht gespeichert!");
    EXPECT_EQ(Ui(log).Editor, nullptr);
    EXPECT_TRUE(Ui(log).cb_Readonly->Checked());
    const QFontInfo font(Ui(log).Memo1->font());
    EXPECT_TRUE(font.fixedPitch()) << font.family().toStdString();
    EXPECT_EQ(font.pixelSize(), 13);
    for (const TZULButton* button : {Ui(log).btn_RemoveX, Ui(log).btn_open, Ui(log).btn_explorer}) {
        EXPECT_FALSE(button->Glyph().isNull()) << button->toolTip().toStdString();
    }
}

TEST_F(LogWindowTest, AHiddenWindowIsBuiltOnlyWhenItIsFirstShown) {
    // Qt asks each new window to polish itself once the event loop runs: the start of every
    // run, most of which never open the log.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(TPrivateMembers<TForm_PListeControls>::Of(log).Memo1, nullptr);
    log.InsertLogLine("1+1 = 2");
    log.show();
    ASSERT_NE(TPrivateMembers<TForm_PListeControls>::Of(log).Memo1, nullptr);
    EXPECT_EQ(log.LogLines(), (std::vector<AnsiString>{"1+1 = 2", ""}));
}

// Under the pointer a tool button fills its face with light grey up to its edges: the ring
// just inside them is that grey, with no white inner frame.
TEST_F(LogWindowTest, AToolButtonUnderThePointerHasNoInnerFrame) {
    const TColor face = RGBColor(232, 232, 232);
    for (TZULButton* button : {Ui(log).btn_RemoveX, Ui(log).btn_open, Ui(log).btn_explorer}) {
        testsupport::Enter(button);
        const QImage shown = testsupport::Grab(button);
        const QRect ring = shown.rect().adjusted(1, 1, -1, -1);
        int notFace = 0;
        for (int x = ring.left(); x <= ring.right(); ++x) {
            for (int y = ring.top(); y <= ring.bottom(); ++y) {
                const bool onRing =
                    x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom();
                notFace += onRing && testsupport::PixelAt(shown, x, y) != face ? 1 : 0;
            }
        }
        EXPECT_EQ(notFace, 0) << button->toolTip().toStdString();
        testsupport::Leave(button);
    }
}

TEST_F(LogWindowTest, TheToolBarFollowsTheWidth) {
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    for (const int width : {416, 300, 700}) {
        log.resize(width, 480);
        const QPoint explorer = Ui(log).btn_explorer->mapTo(&log, QPoint(0, 0));
        EXPECT_EQ(explorer, QPoint(width - 1 - 35 + 3, 1 + 3)) << width;
        EXPECT_EQ(Ui(log).Memo1->geometry(), QRect(0, 37, width, 480 - 37)) << width;
        EXPECT_EQ(Ui(log).ZULLines1->geometry(), QRect(1, 34, width - 2, 2)) << width;
    }
}

TEST_F(LogWindowTest, HidingRaisesOnFormHideAndKeepsTheText) {
    int hides = 0;
    log.OnFormHide = [&hides] { ++hides; };
    log.InsertLogLine("1 = 1");
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    // The close box only hides the window.
    EXPECT_TRUE(log.close());
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(log.isVisible());
    log.hide();
    EXPECT_EQ(hides, 1) << "a hidden window hidden again";
    log.show();
    log.hide();
    EXPECT_EQ(hides, 2);
    EXPECT_EQ(log.LogLines(), (std::vector<AnsiString>{"1 = 1", ""}));
}
