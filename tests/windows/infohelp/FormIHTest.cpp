/*
 * Drives the info window TForm_IH through its controls, covering several behaviours. Preferences
 * are copied in and out through ShowInfoWindow, formula copy depends on clipboard copy, and the
 * single-instance switch is stored in start.ini. The window also handles the frame colour dialog,
 * a read-only help memo, closing, painting and check box widths. Modal windows are handled from
 * timer callbacks through WhenModal and MessageDuring, because the code under test blocks in
 * exec(). TPrivateHome keeps start.ini in a private settings folder, so each test starts without
 * one.
 */
#include "InfoTestSupport.h"
#include "base/qt/QtBase.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULHSlider.h"
#include "controls/ZULLines.h"
#include "storage/StorageFolders.h"
#include "windows/infohelp/Form_IH.h"
#include "windows/infohelp/InfoPlacement.h"
#include "windows/infohelp/ProgramIcon.h"

#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

using infotest::MessageDuring;
using infotest::TPrivateHome;
using infotest::WhenModal;

namespace {

// The point is at half the control's height, so it lies inside the control whatever its height.
void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
}

std::string StartSwitchContent() {
    QFile file(QString::fromStdString(GetStorageFolder(sfSettings)) + "start.ini");
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<none>";
}

void WriteStartSwitchFile(const QByteArray& bytes) {
    QFile file(QString::fromStdString(GetStorageFolder(sfSettings)) + "start.ini");
    // A failed assertion here ends only this helper, not the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A font file added to the program's fonts for as long as it lives.
class TProgramFont {
public:
    // addApplicationFont returns -1 on failure, so Loaded tests for a non-negative id and the
    // destructor removes only a font that was actually added.
    explicit TProgramFont(const QString& file) : id_(QFontDatabase::addApplicationFont(file)) {}
    ~TProgramFont() {
        if (Loaded()) {
            QFontDatabase::removeApplicationFont(id_);
        }
    }
    // Copies are forbidden so the same font id is never removed twice.
    TProgramFont(const TProgramFont&) = delete;
    TProgramFont& operator=(const TProgramFont&) = delete;

    bool Loaded() const { return id_ >= 0; }

private:
    int id_;
};

// Every yes-or-no preference `on`, and the transparency alpha.
TPreferences Uniform(bool on, int alpha) {
    // Designated initializers leave every field not named here at its default.
    return {.UseTransparency = on,
            .TransparencyAlpha = alpha,
            .ShowInTaskbar = on,
            .CopyResultToClipboard = on,
            .CopyWithFormula = on,
            .NoSelectAfterCalc = on,
            .PadDecimalsWithZeros = on};
}

} // namespace

// Each case clicks every yes-or-no box and moves the transparency slider to 200, so each boolean
// flips and alpha becomes 200. The main window is placed at the top left and at the bottom right
// to exercise the placement beside it.
TEST(InfoWindow, CopiesThePreferencesInAndTheUsersChangesBackOut) {
    TPrivateHome home;
    const struct {
        const char* name;
        bool mainAtBottomRight; // else at the top left of the first monitor
        TPreferences before;
        bool clickCopyWithFormula;
        TPreferences after;
    } cases[] = {
        {"all off, every box clicked", false, Uniform(false, 0), true, Uniform(true, 200)},
        // Unticking the clipboard copy also unticks the formula copy.
        {"all on, every box but the formula clicked", true, Uniform(true, 255), false,
         Uniform(false, 200)},
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const auto& c : cases) {
        // The bottom-right place is 500 by 40, ending 20 pixels in from the right edge and 20 up
        // from the bottom.
        const QRect mainPlace = c.mainAtBottomRight
                                    ? QRect(screen.right() - 520, screen.bottom() - 60, 500, 40)
                                    : QRect(screen.left() + 120, screen.top() + 30, 500, 40);
        QWidget main(nullptr, Qt::FramelessWindowHint);
        main.setGeometry(mainPlace);
        main.show();
        TPreferences preferences = c.before;
        TPreferences shown{};
        QPoint openedAt;
        QSize frame;
        // This is registered before ShowInfoWindow because that call does not return until the
        // window closes. The callback records what the window shows, its position and its frame
        // size, then acts and presses OK.
        WhenModal([&](QWidget* modal) {
            auto* form = dynamic_cast<TForm_IH*>(modal);
            ASSERT_NE(form, nullptr);
            shown = form->Preferences();
            openedAt = form->pos();
            frame = form->frameGeometry().size();
            EXPECT_EQ(form->parentWidget(), &main);
            for (TZULCheckBox* box :
                 {Ui(*form).ZULCheckBox1, Ui(*form).cb_showApp, Ui(*form).cb_permaCopy,
                  Ui(*form).cb_NoSelectAfter, Ui(*form).cb_NachkNullen}) {
                Click(box);
            }
            if (c.clickCopyWithFormula) {
                Click(Ui(*form).cb_CopyWithF);
            }
            Ui(*form).slider_TPV->SetPosition(200);
            Click(Ui(*form).btn_ok);
        });
        // preferences is passed by reference and must hold the user's changes only after OK.
        ShowInfoWindow(&main, preferences, {});
        EXPECT_TRUE(shown == c.before) << c.name;
        EXPECT_TRUE(preferences == c.after) << c.name;
        // The expected position is worked out with the same placement functions from the measured
        // frame size, so the check holds for any frame the platform draws.
        const TScreenRect monitor{screen.x(), screen.y(), screen.width(), screen.height()};
        const TScreenPoint beside = InfoWindowPosition(
            {mainPlace.x(), mainPlace.y(), mainPlace.width(), mainPlace.height()}, monitor,
            frame.width(), frame.height());
        // The offscreen screen is too short for the window above or below a strip at its top:
        // there the window is moved onto the screen.
        const TScreenRect expected = MovedOntoScreen(
            monitor, {beside.X, beside.Y, frame.width(), frame.height()}, frame.width());
        EXPECT_EQ(openedAt, QPoint(expected.Left, expected.Top)) << c.name;
        // Copying in fires no handler, so the switch file stays untouched.
        EXPECT_EQ(StartSwitchContent(), "<none>") << c.name;
        // After closing, no TForm_IH remains a child of main.
        EXPECT_TRUE(main.findChildren<TForm_IH*>().isEmpty()) << c.name;
    }
}

// The formula box is disabled whenever clipboard copy is off, even with formula copy set.
// Unticking clipboard copy also unticks the formula box, and ticking it again re-enables the box
// but leaves it unticked.
TEST(InfoWindow, FormulaCopyFollowsTheClipboardCopy) {
    TPrivateHome home;
    TForm_IH form(nullptr);
    form.SetPreferences({.CopyResultToClipboard = false, .CopyWithFormula = true});
    form.show();
    EXPECT_FALSE(Ui(form).cb_CopyWithF->isEnabled());

    form.SetPreferences({.CopyResultToClipboard = true, .CopyWithFormula = true});
    // The second set of preferences is checked only after the window is shown again.
    form.hide();
    form.show();
    EXPECT_TRUE(Ui(form).cb_CopyWithF->isEnabled());
    Click(Ui(form).cb_permaCopy);
    EXPECT_FALSE(Ui(form).cb_CopyWithF->isEnabled());
    EXPECT_FALSE(Ui(form).cb_CopyWithF->Checked());
    Click(Ui(form).cb_permaCopy);
    EXPECT_TRUE(Ui(form).cb_CopyWithF->isEnabled());
    EXPECT_FALSE(Ui(form).cb_CopyWithF->Checked());
}

// A missing file or "y" shows the box ticked, while "n" or an empty file shows it unticked. Every
// click writes the new state at once as a single letter, so the second click restores the letter
// for the shown state.
TEST(InfoWindow, SingleInstanceSwitchIsReadOnShowAndWrittenAtOnce) {
    const struct {
        const char* name;
        const char* file; // nullptr: no file
        bool shown;
        const char* afterClick;
    } cases[] = {
        {"no file", nullptr, true, "n"},
        {"y", "y", true, "n"},
        {"n", "n", false, "y"},
        {"empty file", "", false, "y"},
    };
    for (const auto& c : cases) {
        // The home is made inside the loop, so every case starts with its own empty settings
        // folder.
        TPrivateHome home;
        if (c.file != nullptr) {
            WriteStartSwitchFile(c.file);
        }
        TForm_IH form(nullptr);
        form.show();
        EXPECT_EQ(Ui(form).cb_SingleInst->Checked(), c.shown) << c.name;
        Click(Ui(form).cb_SingleInst);
        EXPECT_EQ(StartSwitchContent(), c.afterClick) << c.name;
        Click(Ui(form).cb_SingleInst);
        EXPECT_EQ(StartSwitchContent(), c.shown ? "y" : "n") << c.name;
    }
}

// A folder named start.ini makes both reading and writing fail. Each failure shows a message
// naming the file, the box still toggles to ticked, and the folder is left in place.
TEST(InfoWindow, SingleInstanceSwitchReportsAFailedReadAndWrite) {
    TPrivateHome home;
    const QString blocker = QString::fromStdString(GetStorageFolder(sfSettings)) + "start.ini";
    ASSERT_TRUE(QDir().mkpath(blocker + "/inside"));
    TForm_IH form(nullptr);
    const QString read = MessageDuring([&form] { form.show(); });
    EXPECT_TRUE(read.contains("start.ini")) << read.toStdString();
    EXPECT_FALSE(Ui(form).cb_SingleInst->Checked());

    const QString written = MessageDuring([&form] { Click(Ui(form).cb_SingleInst); });
    EXPECT_TRUE(written.contains("start.ini")) << written.toStdString();
    EXPECT_TRUE(Ui(form).cb_SingleInst->Checked());
    EXPECT_TRUE(QFileInfo(blocker + "/inside").isDir());
}

// The first dialog must open at black and is confirmed with 10, 20, 30; the second is cancelled,
// so the handler sees exactly one colour.
TEST(InfoWindow, FrameColourGoesToTheMainWindowOnlyWhenConfirmed) {
    TForm_IH form(nullptr);
    std::vector<TColor> chosen;
    form.OnFrameColourChosen = [&chosen](TColor colour) { chosen.push_back(colour); };
    form.show();
    QColor initial;
    WhenModal([&initial](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        initial = dialog->currentColor();
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    Ui(form).btn_selCol->Click();
    EXPECT_EQ(initial, QColor(Qt::black));
    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    Ui(form).btn_selCol->Click();
    EXPECT_EQ(chosen, std::vector<TColor>{RGBColor(10, 20, 30)});
}

TEST(InfoWindow, HelpTextScrollsButCannotBeMarked) {
    TForm_IH form(nullptr);
    form.show();
    THelpMemo* memo = Ui(form).Memo1;
    // 160 blocks is the full info text: five banner lines plus 155 help lines.
    EXPECT_EQ(memo->blockCount(), 160);
    EXPECT_EQ(form.focusWidget(), memo);
    // Select-all, shift-end and a mouse drag must each leave no selection, and typing must not
    // change the text.
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_End, Qt::ShiftModifier);
    QTest::mousePress(memo->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(memo->viewport(), QPoint(200, 150));
    QTest::mouseRelease(memo->viewport(), Qt::LeftButton, {}, QPoint(200, 150));
    EXPECT_FALSE(memo->textCursor().hasSelection());
    const QString before = memo->toPlainText();
    QTest::keyClicks(memo, "x");
    EXPECT_EQ(memo->toPlainText(), before);

    QScrollBar* bar = memo->verticalScrollBar();
    bar->setValue(0);
    // Page Down must scroll away from the top and Home must scroll back.
    QTest::keyClick(memo, Qt::Key_PageDown);
    EXPECT_GT(bar->value(), 0);
    QTest::keyClick(memo, Qt::Key_Home);
    EXPECT_EQ(bar->value(), 0);
}

TEST(InfoWindow, OnlyTheFinishButtonCloses) {
    TForm_IH form(nullptr);
    form.show();
    // Escape in the memo must not close the window; only OK does, with an Accepted result.
    QTest::keyClick(Ui(form).Memo1, Qt::Key_Escape);
    EXPECT_TRUE(form.isVisible());
    Click(Ui(form).btn_ok);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(InfoWindow, PaintsTheBandAndTheIcon) {
    TForm_IH form(nullptr);
    // The window is grabbed without being shown, and converting to RGB32 makes every pixel opaque,
    // so pixels compare as plain colours.
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage icon = ProgramIconImage(32);
    // The band's top rows are grey 240; the icon lies at 12, 12 and lets the band show through
    // its transparent corners.
    const QRgb band = qRgb(240, 240, 240);
    EXPECT_EQ(shot.pixel(3, 3), band);
    EXPECT_EQ(qAlpha(icon.pixel(16, 2)), 0);
    EXPECT_EQ(shot.pixel(28, 14), band);
    // These icon pixels are asserted fully opaque, so the screenshot must show them exactly at the
    // icon's offset of 12, 12.
    for (const QPoint at : {QPoint(1, 8), QPoint(6, 12), QPoint(24, 16), QPoint(16, 24)}) {
        const QRgb want = icon.pixel(at);
        ASSERT_EQ(qAlpha(want), 255) << at.x() << "," << at.y();
        EXPECT_EQ(shot.pixel(at + QPoint(12, 12)), want | 0xFF000000u) << at.x() << "," << at.y();
    }
}

// The check boxes' captions never wrap or shorten, so each box is as wide as its picture, the
// gaps beside the picture and its caption in the font the program draws the window with (the
// Tahoma it loads from the Wine fonts), and stays inside the frame around the preferences.
TEST(InfoWindow, EveryCheckBoxShowsItsWholeCaption) {
    // Without this font file the widths would be measured in some other font, so the test is
    // skipped instead.
    const TProgramFont tahoma(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    if (!tahoma.Loaded()) {
        GTEST_SKIP() << "Tahoma is not installed";
    }
    TForm_IH form(nullptr);
    const int frameRight = Ui(form).ZULLines1->geometry().right();
    for (const TZULCheckBox* box :
         {Ui(form).ZULCheckBox1, Ui(form).cb_showApp, Ui(form).cb_SingleInst, Ui(form).cb_permaCopy,
          Ui(form).cb_CopyWithF, Ui(form).cb_NoSelectAfter, Ui(form).cb_NachkNullen}) {
        const QString caption = ToQString(box->Caption());
        // The box height minus the 12-pixel picture, halved, gives the gap on each side. A
        // 16-pixel box has a gap of 2, so a caption 100 pixels wide needs a box at least 116 wide.
        const int gap = (box->height() - 12) / 2;
        EXPECT_GE(box->width(), 12 + 2 * gap + QFontMetrics(box->font()).horizontalAdvance(caption))
            << caption.toStdString();
        // The box's right edge must stay strictly left of the right edge of the frame lines.
        EXPECT_LT(box->geometry().right(), frameRight) << caption.toStdString();
    }
}
