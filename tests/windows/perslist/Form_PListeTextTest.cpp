// The log's text: inserting calculations, stripping the precision notes, the read-only switch
// and the text moving between the view and the editor.
#include "LogWindowFixture.h"
#include "base/qt/QtBase.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "core/LogText.h"
#include "windows/perslist/LogView.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

using Lines = std::vector<AnsiString>;

// A new window holds a single empty line. Each insert goes above all earlier lines, so the empty
// line stays last.
TEST_F(LogWindowTest, NewestLineFirstAboveTheInitialEmptyLine) {
    EXPECT_EQ(log.LogLines(), Lines{""});
    // A title like that of an opened file, set to show that inserting a line resets it.
    log.setWindowTitle("C:/Listen/alt.txt");
    log.InsertLogLine("2+3 = 5 [Genauigkeit: 14 Stellen]");
    // The literal is split so that the hex escape ends after D7 and the following 2 is not read as
    // one more hex digit of it.
    log.InsertLogLine("5\xD7"
                      "2 = 10 [Genauigkeit: 14 Stellen]");
    EXPECT_EQ(log.LogLines(), (Lines{"5\xD7"
                                     "2 = 10 [Genauigkeit: 14 Stellen]",
                                     "2+3 = 5 [Genauigkeit: 14 Stellen]", ""}));
    EXPECT_EQ(log.windowTitle(), "noch nicht gespeichert!");
}

// The user's text as the editor holds it, stripped there, and the same text locked again and
// stripped as stored lines.
TEST_F(LogWindowTest, StrippingCutsEveryStoredLineBeforeItsNote) {
    struct Case {
        const char* name;
        QString before;
        QString after;
    };
    // The note is cut together with the spaces before it. A line holding only a note therefore
    // becomes empty but stays a line, and empty lines and a missing final break are kept as they
    // are.
    const Case cases[] = {
        {"every kind of line",
         "3+4 = 7,00 [Genauigkeit:  2 Stellen]\n3+4 = 7\n [eine Nachkommastelle]\n\n",
         "3+4 = 7,00\n3+4 = 7\n\n\n"},
        {"no final line break", "5 = 5 [ohne Nachkommastelle]", "5 = 5"},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Unlock();
        Ui(log).Editor->setPlainText(c.before);
        QTest::mouseClick(Ui(log).btn_RemoveX, Qt::LeftButton);
        EXPECT_EQ(Ui(log).Editor->toPlainText(), c.after);
        // A second click must change nothing, since no notes are left.
        QTest::mouseClick(Ui(log).btn_RemoveX, Qt::LeftButton);
        EXPECT_EQ(Ui(log).Editor->toPlainText(), c.after);

        // The same raw text is put back and locked, so stripping now works on the stored lines.
        // The lines and the view must equal the editor's result after each of two clicks.
        Ui(log).Editor->setPlainText(c.before);
        Lock();
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(Ui(log).btn_RemoveX, Qt::LeftButton);
            EXPECT_EQ(log.LogLines(), SplitLogText(ToAnsi(c.after)));
            EXPECT_EQ(ViewText(), ToQString(Joined(SplitLogText(ToAnsi(c.after)))));
        }
    }
}

TEST_F(LogWindowTest, TheEditorKeepsCharactersBeyondWindows1252WhenStripping) {
    Unlock();
    // Euro and pi have no Windows-1252 form, yet stripping in the editor must keep them.
    Ui(log).Editor->setPlainText("\u20AC \u03C0 = 3 [x]\n");
    QTest::mouseClick(Ui(log).btn_RemoveX, Qt::LeftButton);
    EXPECT_EQ(Ui(log).Editor->toPlainText(), "\u20AC \u03C0 = 3\n");
}

TEST_F(LogWindowTest, StrippingIgnoresWhereTheWindowWrapsALine) {
    // At 140 pixels wide the 31-character calculation wraps, which the assertion below confirms
    // before stripping.
    log.resize(140, 200);
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    const AnsiString calculation = "1+2+3+4+5+6+7+8+9+10+11+12 = 78";
    log.InsertLogLine(calculation + " [Genauigkeit: 14 Stellen]");
    const TLogView& view = *Ui(log).Memo1;
    ASSERT_LT(view.CharacterRect({0, 0}).top(),
              view.CharacterRect({0, static_cast<int>(calculation.size())}).top())
        << "the line does not wrap";
    // The stored line must keep just the calculation, whatever rows the view split it into.
    Ui(log).btn_RemoveX->Click();
    EXPECT_EQ(log.LogLines(), (Lines{calculation, ""}));
}

TEST_F(LogWindowTest, TheCheckBoxLocksAndUnlocksTheText) {
    EXPECT_TRUE(Ui(log).cb_Readonly->Checked());
    EXPECT_EQ(Ui(log).Editor, nullptr);
    // Keys typed into the locked view change no line.
    QTest::keyClicks(Ui(log).Memo1, "9");
    EXPECT_EQ(log.LogLines(), Lines{""});

    Unlock();
    EXPECT_TRUE(Ui(log).Memo1->isHidden());
    // Unlocking hides the view and puts the editor exactly in its place.
    EXPECT_EQ(Ui(log).Editor->geometry(), Ui(log).Memo1->geometry());
    QTest::keyClicks(Ui(log).Editor, "9");
    EXPECT_EQ(log.LogLines(), Lines{"9"});
    // Deleting the whole text leaves no line at all, so the close saves nothing.
    Ui(log).Editor->selectAll();
    QTest::keyClick(Ui(log).Editor, Qt::Key_Delete);
    EXPECT_EQ(log.LogLines(), Lines{});

    Lock();
    EXPECT_FALSE(Ui(log).Memo1->isHidden());
    // Locked again, typing does not bring back a line.
    QTest::keyClicks(Ui(log).Memo1, "9");
    EXPECT_EQ(log.LogLines(), Lines{});
}

TEST_F(LogWindowTest, UnlockingAndLockingKeepsTheLinesExactly) {
    struct Case {
        const char* name;
        QString edited; // the user's text, or null to leave the unlocked text as it is
        Lines lines;
    };
    // Every case starts from the same three lines. Untouched shows an exact round trip, emptied
    // leaves no line at all, and text without a final break leaves no empty last line.
    const Case cases[] = {
        {"untouched", QString(), {"2 = 2", "1 = 1", ""}},
        {"changed by the user", "2 = 2\nneu\n\n", {"2 = 2", "neu", ""}},
        {"emptied", "", {}},
        {"without a final break", "2 = 2\n1 = 1", {"2 = 2", "1 = 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLines({"2 = 2", "1 = 1", ""});
        Unlock();
        // The editor shows each line followed by a break, so the trailing empty line appears as
        // the final extra break.
        EXPECT_EQ(Ui(log).Editor->toPlainText(), "2 = 2\n1 = 1\n\n");
        if (!c.edited.isNull()) {
            Ui(log).Editor->setPlainText(c.edited);
        }
        Lock();
        EXPECT_EQ(Ui(log).Editor, nullptr);
        EXPECT_EQ(log.LogLines(), c.lines);
        EXPECT_EQ(ViewText(), ToQString(Joined(c.lines)));
        // New calculations go on top in either mode.
        log.InsertLogLine("3 = 3");
        Unlock();
        log.InsertLogLine("4 = 4");
        Lines expected = c.lines;
        // 4 = 4 came last, so it goes first, and 3 = 3 follows it in front of the case's lines.
        expected.insert(expected.begin(), {"4 = 4", "3 = 3"});
        EXPECT_EQ(log.LogLines(), expected);
        Lock();
        EXPECT_EQ(log.LogLines(), expected);
    }
}

TEST_F(LogWindowTest, UnlockingAndLockingKeepsThePlaceInTheText) {
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    for (int number = 1; number <= 200; ++number) {
        log.InsertLogLine("Zeile " + std::to_string(number));
    }
    Ui(log).Memo1->SetTopLine(120);
    Unlock();
    // The editor's scroll bar counts lines, so the view's top line carries over as its value, and
    // unlocking gives the editor focus.
    EXPECT_EQ(Ui(log).Editor->verticalScrollBar()->value(), 120);
    EXPECT_TRUE(Ui(log).Editor->hasFocus());
    Ui(log).Editor->verticalScrollBar()->setValue(60);
    Lock();
    // Going back, the editor's scroll value becomes the view's top line.
    EXPECT_EQ(Ui(log).Memo1->TopLine(), 60u);
}

TEST_F(LogWindowTest, LinesOfAHiddenWindowShowUpInOrder) {
    // The window has never been shown at this point.
    log.InsertLogLine("1 = 1 [ohne Nachkommastelle]");
    log.InsertLogLine("2 = 2 [ohne Nachkommastelle]");
    // Stripping also reaches lines that have never been shown.
    Ui(log).btn_RemoveX->Click();
    log.InsertLogLine("3 = 3 [ohne Nachkommastelle]");
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    // Only the line inserted after stripping keeps its note. Lines that arrived while the window
    // was hidden are shown in order.
    EXPECT_EQ(ViewText(), "3 = 3 [ohne Nachkommastelle]\n2 = 2\n1 = 1\n\n");
    log.InsertLogLine("4 = 4");
    log.hide();
    // This line arrives while the window is hidden again after having been shown.
    log.InsertLogLine("5 = 5");
    EXPECT_EQ(log.LogLines(),
              (Lines{"5 = 5", "4 = 4", "3 = 3 [ohne Nachkommastelle]", "2 = 2", "1 = 1", ""}));
}
