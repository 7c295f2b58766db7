// The log's text: inserting calculations, stripping the precision notes, the read-only switch.
#include "LogWindowFixture.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

using Lines = std::vector<AnsiString>;

TEST_F(LogWindowTest, NewestLineFirstAboveTheInitialEmptyLine) {
    EXPECT_EQ(log.LogLines(), Lines{""});
    log.setWindowTitle("C:/Listen/alt.txt");
    log.InsertLogLine("2+3 = 5 [Genauigkeit: 14 Stellen]");
    log.InsertLogLine("5\xD7"
                      "2 = 10 [Genauigkeit: 14 Stellen]");
    EXPECT_EQ(log.LogLines(), (Lines{"5\xD7"
                                     "2 = 10 [Genauigkeit: 14 Stellen]",
                                     "2+3 = 5 [Genauigkeit: 14 Stellen]", ""}));
    EXPECT_EQ(log.windowTitle(), "noch nicht gespeichert!");
}

TEST_F(LogWindowTest, StrippingCutsEveryStoredLineBeforeItsNote) {
    struct Case {
        const char* name;
        QString before;
        QString after;
    };
    const Case cases[] = {
        {"every kind of line",
         "3+4 = 7,00 [Genauigkeit:  2 Stellen]\n3+4 = 7\n [eine Nachkommastelle]\n\n",
         "3+4 = 7,00\n3+4 = 7\n\n\n"},
        {"no final line break", "5 = 5 [ohne Nachkommastelle]", "5 = 5"},
        {"characters beyond Windows-1252 kept", "\u20AC \u03C0 = 3 [x]\n", "\u20AC \u03C0 = 3\n"},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ui(log).Memo1->setPlainText(c.before);
        QTest::mouseClick(Ui(log).btn_RemoveX, Qt::LeftButton);
        EXPECT_EQ(Ui(log).Memo1->toPlainText(), c.after);
        QTest::mouseClick(Ui(log).btn_RemoveX, Qt::LeftButton);
        EXPECT_EQ(Ui(log).Memo1->toPlainText(), c.after);
    }
}

TEST_F(LogWindowTest, StrippingIgnoresWhereTheWindowWrapsALine) {
    log.resize(140, 200);
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    const AnsiString calculation = "1+2+3+4+5+6+7+8+9+10+11+12 = 78";
    log.InsertLogLine(calculation + " [Genauigkeit: 14 Stellen]");
    const QTextBlock first = Ui(log).Memo1->document()->firstBlock();
    ASSERT_GT(first.layout()->lineCount(), 1) << "the line does not wrap";
    log.btn_RemoveXClick(Ui(log).btn_RemoveX);
    EXPECT_EQ(log.LogLines(), (Lines{calculation, ""}));
}

TEST_F(LogWindowTest, TheCheckBoxLocksAndUnlocksTheText) {
    EXPECT_TRUE(Ui(log).cb_Readonly->Checked());
    QTest::keyClicks(Ui(log).Memo1, "9");
    EXPECT_EQ(log.LogLines(), Lines{""});

    QTest::mouseClick(Ui(log).cb_Readonly, Qt::LeftButton);
    EXPECT_FALSE(Ui(log).Memo1->isReadOnly());
    QTest::keyClicks(Ui(log).Memo1, "9");
    EXPECT_EQ(log.LogLines(), Lines{"9"});
    // Deleting the whole text leaves no line at all, so the close saves nothing.
    Ui(log).Memo1->selectAll();
    QTest::keyClick(Ui(log).Memo1, Qt::Key_Delete);
    EXPECT_EQ(log.LogLines(), Lines{});

    QTest::mouseClick(Ui(log).cb_Readonly, Qt::LeftButton);
    EXPECT_TRUE(Ui(log).Memo1->isReadOnly());
    QTest::keyClicks(Ui(log).Memo1, "9");
    EXPECT_EQ(log.LogLines(), Lines{});
}

TEST_F(LogWindowTest, LinesOfAHiddenWindowShowUpInOrder) {
    log.InsertLogLine("1 = 1 [ohne Nachkommastelle]");
    log.InsertLogLine("2 = 2 [ohne Nachkommastelle]");
    // Stripping also reaches lines that have never been shown.
    log.btn_RemoveXClick(Ui(log).btn_RemoveX);
    log.InsertLogLine("3 = 3 [ohne Nachkommastelle]");
    log.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&log));
    EXPECT_EQ(Ui(log).Memo1->toPlainText(), "3 = 3 [ohne Nachkommastelle]\n2 = 2\n1 = 1\n\n");
    log.InsertLogLine("4 = 4");
    log.hide();
    log.InsertLogLine("5 = 5");
    EXPECT_EQ(log.LogLines(),
              (Lines{"5 = 5", "4 = 4", "3 = 3 [ohne Nachkommastelle]", "2 = 2", "1 = 1", ""}));
}
