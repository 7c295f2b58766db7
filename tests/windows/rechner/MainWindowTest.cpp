// The main window offscreen: its layout in both modes, the calculation with its history, log,
// clipboard and error panel, the keys and the buttons.
#include "MainWindowFixture.h"
#include "base/qt/QtBase.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULBevelPanel.h"
#include "controls/ZULButton.h"
#include "controls/ZULLines.h"
#include "controls/ZULNoTXTEdit.h"
#include "controls/ZULSimpleComboBox.h"
#include "windows/perslist/Form_PListe.h"
#include "windows/rechner/StripClient.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <thread>
#include <utility>

namespace {

// Accepts the next message box, a fault report under the application's title, once it shows
// and hands back its text. A message box opened from inside a handler runs its own event loop,
// where the timer finds it.
std::shared_ptr<QString> AcceptNextMessageBox(QObject* owner) {
    // The text is shared with the timer's lambda, so the caller can still read it after the
    // handler returns. It stays empty if no message box ever becomes the active modal widget.
    auto text = std::make_shared<QString>();
    // Parented to `owner`, the timer is destroyed with it. Until a box turns up, it polls every 10
    // ms.
    auto* timer = new QTimer(owner);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, text] {
        // qobject_cast yields null for any other modal widget, such as an input dialog, so those
        // are left alone and polling goes on.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Taschenrechner by ZUL"));
            *text = box->text();
            // Accepting ends the box's own event loop, so the handler that opened it can return to
            // the test.
            box->accept();
            // Stopping after the first box keeps later message boxes from being accepted unseen.
            timer->stop();
        }
    });
    timer->start();
    return text;
}

// Builds a QString from a Latin-1 byte string literal.
QString Latin1(const char* text) {
    return QString::fromLatin1(text);
}

TEST_F(MainWindow, FirstStartOpensTheBigWindowWithTheDesignLayout) {
    // Not shown on the strip, which has no title bar, but the name window lists show.
    EXPECT_EQ(form->windowHandle()->title(), QStringLiteral("ZephCalc by ZUL"));
    // The big window is the input line's height plus 38: 22 + 38 = 60 at the starting font size.
    EXPECT_EQ(form->width(), 484);
    EXPECT_EQ(ui->Edit1->height(), 22);
    EXPECT_EQ(form->height(), 60);
    EXPECT_TRUE(state->BigWindow);
    EXPECT_EQ(ui->btn_MaxMin->Caption(), QStringLiteral("0"));
    EXPECT_EQ(ui->btn_square->y(), 25);
    EXPECT_EQ(ui->ZULLines2->y(), 27);
    EXPECT_EQ(ui->panel_Prozente->y(), 54);
    EXPECT_EQ(ui->Panel_Festwerte->y(), 54);
    // The close button sits at (Edit1 height - 20) / 2 + 1, which is (22 - 20) / 2 + 1 = 2 here.
    EXPECT_EQ(ui->btn_close->y(), 2);
    // Memory recall starts disabled and becomes enabled once a value is stored, as
    // MemoryKeepsTheFormattedResult shows.
    EXPECT_FALSE(ui->btn_MR->isEnabled());
    EXPECT_EQ(ui->btn_xy->toolTip(),
              QStringLiteral("Berechnet ggf. die Eingabe und\nund potenziert das Ergebnis ... "
                             "oder ...\nSie geben dies direkt ein über \"^\" (z.B. 12^2)"));
}

// The heights encode the state: 30 is the small strip, 60 the big window, 92 the big window with
// the fixed-value panel and 115 the big window with the percent panel.
TEST_F(MainWindow, SizeKeysSwitchModesAndPanels) {
    struct Step {
        Qt::Key key;
        int height;
        bool percent;
        bool fixed;
    };
    // Starting from the big window without a panel.
    const Step steps[] = {
        {Qt::Key_F11, 30, false, false}, {Qt::Key_F11, 115, true, false},
        {Qt::Key_F10, 30, false, false}, {Qt::Key_F10, 92, false, true},
        {Qt::Key_F11, 30, false, false}, {Qt::Key_F12, 60, false, false},
        {Qt::Key_F12, 30, false, false},
    };
    int index = 0;
    for (const Step& step : steps) {
        // Tags each failure with the step's position in the table.
        SCOPED_TRACE(index++);
        Press(step.key);
        EXPECT_EQ(form->height(), step.height);
        // isVisibleTo asks whether the panel would show with the form, which does not depend on
        // whether the form itself is on screen.
        EXPECT_EQ(ui->panel_Prozente->isVisibleTo(form.get()), step.percent);
        EXPECT_EQ(ui->Panel_Festwerte->isVisibleTo(form.get()), step.fixed);
    }
}

TEST_F(MainWindow, SmallWindowKeepsAnOpenFixedValuePanelDown) {
    ui->btn_Festwert->Click();
    // Opening the fixed-value panel grows the big window from 60 to 92.
    EXPECT_EQ(form->height(), 92);
    ui->btn_MaxMin->Click();
    // The button row and the panel's top two pixels stay visible.
    EXPECT_EQ(form->height(), 62);
    // The button stays down in the small window, so switching back restores the panel at 92.
    EXPECT_TRUE(ui->btn_Festwert->Down());
    ui->btn_MaxMin->Click();
    EXPECT_EQ(form->height(), 92);
}

TEST_F(MainWindow, FontButtonsStepWithinTheRangeAndRelayOut) {
    std::vector<int> sizes;
    // Six presses from 12 points step by 4 up to 32, and the sixth press cannot go past 32.
    for (int i = 0; i < 6; ++i) {
        ui->btn_fontbigger->Click();
        sizes.push_back(state->InputFontSize);
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 20, 24, 28, 32, 32}));
    // 32 points at 96 pixels per inch: a 43-pixel font in a 49-pixel line.
    EXPECT_EQ(ui->Edit1->height(), 49);
    // The same rule as at start: input line height plus 38, so 87 at 32 points.
    EXPECT_EQ(form->height(), 49 + 38);
    // The close button stays centred on the taller line: (49 - 20) / 2 + 1 = 15.
    EXPECT_EQ(ui->btn_close->y(), (49 - 20) / 2 + 1);
    EXPECT_TRUE(state->BigWindow);
    for (int i = 0; i < 6; ++i) {
        ui->btn_fontsmaller->Click();
    }
    // Six smaller presses go 28, 24, 20, 16, 12, 12, with 12 as the floor.
    EXPECT_EQ(state->InputFontSize, 12);
    EXPECT_EQ(form->height(), 60);
    // Without a calculation to repeat, each press reports the empty input.
    EXPECT_EQ(ui->Panel_Error->text(), QStringLiteral("Keine Eingabe vorh.!"));
}

TEST_F(MainWindow, EnterShowsTheSelectedResultAndRecordsIt) {
    Type(QStringLiteral("2+3*4"));
    // A typed '*' is shown as '×' in the input line.
    EXPECT_EQ(Text(), QStringLiteral("2+3×4"));
    Press(Qt::Key_Return);
    // With the default 14 decimals and a comma as decimal separator, 2+3×4 gives 14 followed by
    // fourteen zeros.
    EXPECT_EQ(Text(), QStringLiteral("14,00000000000000"));
    // The whole result is selected after Enter.
    EXPECT_EQ(Selected(), Text());
    // Each successful calculation adds two history entries: the input, then the result line with
    // its precision.
    ASSERT_EQ(ui->Edit1->count(), 2);
    EXPECT_EQ(ui->Edit1->itemText(0), QStringLiteral("2+3×4"));
    EXPECT_EQ(ui->Edit1->itemText(1),
              QStringLiteral("= 14,00000000000000 [Genauigkeit: 14 Stellen]"));
    // The literal is split after the hex escape so that the following "4" is not read as one more
    // hex digit of it.
    EXPECT_EQ(log->LogLines().front(),
              AnsiString("2+3\xD7"
                         "4 = 14,00000000000000 [Genauigkeit: 14 Stellen]"));
    // The clipboard gets the input with spaces around '+' but not around '×', then "= " and the
    // result.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2 + 3×4 = 14,00000000000000"));
}

TEST_F(MainWindow, APastedCellOrLineGivesItsFirstLineToTheInputLine) {
    const struct {
        const char* name;
        // Text typed before the paste, so the pasted line is appended to it.
        QString before; // typed first
        QString pasted;
        QString line;
        QString result;
    } cases[] = {
        {"spreadsheet cell",
         {},
         QStringLiteral("1.234,56\r\n"),
         QStringLiteral("1.234,56"),
         QStringLiteral("1.234,56000000000000")},
        {"terminal line after typed text", QStringLiteral("2*"), QStringLiteral("\t3\n"),
         QStringLiteral("2×3"), QStringLiteral("6,00000000000000")},
        {"several lines",
         {},
         QStringLiteral("1+1\n2+2\n"),
         QStringLiteral("1+1"),
         QStringLiteral("2,00000000000000")},
        {"spaces kept",
         {},
         QStringLiteral("1 234,56 + 1"),
         QStringLiteral("1 234,56 + 1"),
         QStringLiteral("1.235,56000000000000")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the line so each case starts from empty input.
        ui->Edit1->setEditText({});
        Type(c.before);
        QGuiApplication::clipboard()->setText(c.pasted);
        // Ctrl+V goes straight to the inner line edit, where the paste handling lives.
        QTest::keyClick(ui->Edit1->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        // Only the first line arrives, with trailing CR/LF and a leading tab dropped. Spaces
        // inside the line are kept, and dots are accepted as thousands separators: 1.234,56 is
        // 1234.56.
        EXPECT_EQ(Text(), c.line);
        Press(Qt::Key_Return);
        EXPECT_EQ(Text(), c.result);
    }
    // The edit's own menu pastes the same way.
    ui->Edit1->setEditText({});
    QGuiApplication::clipboard()->setText(QStringLiteral("7\r\n"));
    // A keyboard-reason context menu at (5, 5), with the matching global position, as the menu key
    // would send.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                ui->Edit1->lineEdit()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(ui->Edit1->lineEdit(), &menuEvent);
    // Finds the menu among the line edit's children once the event has been handled. The assert
    // stops the test if the handler left none there.
    auto* menu = ui->Edit1->lineEdit()->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    // Qt's standard edit menu labels each action with its text, a tab and the native shortcut, so
    // matching that suffix finds Paste whatever the label's language.
    const QString pasteKeys =
        QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(), [&](const QAction* action) {
        return action->text().endsWith(pasteKeys);
    });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    // Closing the menu keeps it from outliving the check.
    menu->close();
    // "7\r\n" from the clipboard arrives as just "7", as with Ctrl+V.
    EXPECT_EQ(Text(), QStringLiteral("7"));
}

// A key held down as X11 reports it: the press, then release and press pairs flagged as
// repeats, then the real release.
void HoldKey(QWidget* receiver, Qt::Key key, const QString& text, int repeats) {
    // The first press is not flagged as a repeat.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &press);
    for (int i = 0; i < repeats; ++i) {
        // The fifth argument marks the event as auto-repeated, which is how the handler can tell
        // repeats from the real release.
        QKeyEvent repeatedRelease(QEvent::KeyRelease, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(receiver, &repeatedRelease);
        QKeyEvent repeatedPress(QEvent::KeyPress, key, Qt::NoModifier, text, true);
        QApplication::sendEvent(receiver, &repeatedPress);
    }
    // Only this last, unflagged release ends the hold.
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &release);
}

TEST_F(MainWindow, HeldKeyUpCommandsActOnceWhenLetGo) {
    SetText(QStringLiteral("1+1"));
    // Three repeats plus the real press and release still give one calculation, hence two history
    // entries.
    HoldKey(ui->Edit1, Qt::Key_Return, QStringLiteral("\r"), 3);
    EXPECT_EQ(ui->Edit1->count(), 2);
    EXPECT_EQ(log->LogLines().size(), 2u); // the one calculation and the empty first line
    // Enter held in the fixed-value edit also calculates once, adding two more entries for a total
    // of 4.
    HoldKey(fixedUi->edit_FesterWert, Qt::Key_Return, QStringLiteral("\r"), 3);
    EXPECT_EQ(ui->Edit1->count(), 4);
    // A held F11 switches the big window to the small strip once.
    HoldKey(ui->Edit1, Qt::Key_F11, QString(), 3);
    EXPECT_EQ(form->height(), 30);
}

TEST_F(MainWindow, ErrorPanelCoversTheInputLineForASecond) {
    Calculate(QStringLiteral("3a"));
    EXPECT_TRUE(ui->Panel_Error->isVisible());
    EXPECT_EQ(ui->Panel_Error->text(), QStringLiteral("Buchstaben nicht erlaubt"));
    // The panel sits inside the input line, inset by 2 pixels on every side.
    EXPECT_EQ(ui->Panel_Error->geometry(), ui->Edit1->geometry().adjusted(2, 2, -2, -2));
    EXPECT_EQ(Text(), QStringLiteral("3a"));
    // The offending letter is selected, so the user sees where parsing stopped.
    EXPECT_EQ(Selected(), QStringLiteral("a"));
    // A failed calculation adds nothing to the history and puts nothing on the clipboard.
    EXPECT_EQ(ui->Edit1->count(), 0);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

    // Timer1 hides the panel; it runs once per error, for one second.
    ASSERT_TRUE(ui->Timer1->isActive());
    EXPECT_EQ(ui->Timer1->interval(), 1000);

    // A second error within the second keeps the first time-out. The pause runs no events, so
    // the timer cannot fire in it however long a busy machine makes it; a restarted timer
    // would have more time left afterwards than before.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // Read after the pause, so a restarted timer would show more than this left.
    const int left = ui->Timer1->remainingTime();
    Calculate(QStringLiteral("1/0"));
    EXPECT_EQ(ui->Panel_Error->text(), QStringLiteral("Division durch 0!"));
    // Less than or equal: the second error did not push the time-out back.
    EXPECT_LE(ui->Timer1->remainingTime(), left);
    // Processes events until the panel hides, allowing up to 30 seconds for a slow machine.
    QTRY_VERIFY_WITH_TIMEOUT(!ui->Panel_Error->isVisible(), 30000);
    EXPECT_FALSE(ui->Timer1->isActive());
}

// A successful calculation hides the panel and stops Timer1 at once, without waiting for the
// second to run out.
TEST_F(MainWindow, SuccessHidesAnErrorAtOnce) {
    Calculate(QStringLiteral("3a"));
    Calculate(QStringLiteral("3"));
    EXPECT_FALSE(ui->Panel_Error->isVisible());
    EXPECT_FALSE(ui->Timer1->isActive());
}

// Lowercase command letters act on the line, while capitals and letters without a command are
// entered as text.
TEST_F(MainWindow, LetterCommandsAndTypedCapitals) {
    struct Case {
        const char* name;
        QString start;
        QString keys;
        QString text;
    };
    // 'p' appends pi at the current 14 decimals, and 'w' replaces the input with its square root.
    const Case cases[] = {
        {"c clears", QStringLiteral("12+3"), QStringLiteral("c"), QString()},
        {"capital C is text", QStringLiteral("1"), QStringLiteral("C"), QStringLiteral("1C")},
        {"p inserts pi", QStringLiteral("2*"), QStringLiteral("p"),
         QStringLiteral("2*3,14159265358979")},
        {"w takes the root", QStringLiteral("9"), QStringLiteral("w"),
         QStringLiteral("3,00000000000000")},
        {"r without memory does nothing", QStringLiteral("5"), QStringLiteral("r"),
         QStringLiteral("5")},
        {"x is text", QStringLiteral("3"), QStringLiteral("x"), QStringLiteral("3x")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetText(c.start);
        Type(c.keys);
        EXPECT_EQ(Text(), c.text);
    }
    // Of all the cases, only 'w' calculates, so item 1 is its result line. Only the 11-character
    // label prefix is compared, not the digits.
    EXPECT_EQ(ui->Edit1->itemText(1).left(11), Latin1("<Wurzel> = "));
}

TEST_F(MainWindow, MemoryKeepsTheFormattedResult) {
    // With one decimal, 1234,5 is formatted with a thousands dot as 1.234,5.
    ui->spin_nachkomma->SetValue(1);
    SetText(QStringLiteral("1234,5"));
    Type(QStringLiteral("m"));
    // Memory keeps the formatted text, not a number.
    EXPECT_EQ(state->MemoryText, AnsiString("1.234,5"));
    EXPECT_TRUE(ui->btn_MR->isEnabled());
    SetText(QStringLiteral("2+"));
    Type(QStringLiteral("r"));
    // 'r' inserts the remembered text at the caret: "2+" plus "1.234,5".
    EXPECT_EQ(Text(), QStringLiteral("2+1.234,5"));
    // The caret ends after the inserted text: 2 + 7 = 9.
    EXPECT_EQ(Caret(), 9);
    // A failed M keeps the remembered value.
    SetText(QStringLiteral("3a"));
    Type(QStringLiteral("m"));
    EXPECT_EQ(state->MemoryText, AnsiString("1.234,5"));
}

TEST_F(MainWindow, BracketKeyEnclosesTheSelectionOrAppendsAPair) {
    SetText(QStringLiteral("3+4*2"));
    // Selects three characters from position 2, which is "4*2".
    ui->Edit1->lineEdit()->setSelection(2, 3);
    Press(Qt::Key_F8);
    EXPECT_EQ(Text(), QStringLiteral("3+(4*2)"));
    // The caret lands after the closing bracket, at the end of the 7 characters.
    EXPECT_EQ(Caret(), 7);
    SetText(QStringLiteral("3+"));
    // The key works whichever control of the window has the focus.
    QTest::keyClick(ui->spin_nachkomma->Editor(), Qt::Key_F8);
    EXPECT_EQ(Text(), QStringLiteral("3+()"));
    // With nothing selected, "()" is appended and the caret lands between the brackets, after
    // "3+(".
    EXPECT_EQ(Caret(), 3);
}

TEST_F(MainWindow, PageKeysChangeTheDecimalsAndRecalculateAtOnce) {
    Calculate(QStringLiteral("10/4"));
    // Already at 14, PageUp leaves the decimals at 14 but still recalculates.
    Press(Qt::Key_PageUp);
    EXPECT_EQ(ui->spin_nachkomma->Value(), 14);
    EXPECT_EQ(Text(), QStringLiteral("2,50000000000000"));
    // Thirteen steps down from 14 reach 1, each recalculating the last input.
    for (int i = 0; i < 13; ++i) {
        QTest::keyClick(ui->spin_nachkomma->Editor(), Qt::Key_PageDown);
    }
    EXPECT_EQ(ui->spin_nachkomma->Value(), 1);
    EXPECT_EQ(Text(), QStringLiteral("2,5"));
    // From 1, the first press reaches 0 and the second stays at 0.
    Press(Qt::Key_PageDown);
    Press(Qt::Key_PageDown);
    EXPECT_EQ(ui->spin_nachkomma->Value(), 0);
    // 2,5 with no decimals rounds half to even.
    EXPECT_EQ(Text(), QStringLiteral("2"));
    // Pressed in the percent rate, the keys change the decimals and leave the rate alone.
    ui->btn_Percent->Click();
    // PageUp in the rate spin raises the decimals from 0 to 1.
    QTest::keyClick(percentUi->spin_przt->Editor(), Qt::Key_PageUp);
    EXPECT_EQ(ui->spin_nachkomma->Value(), 1);
    EXPECT_DOUBLE_EQ(percentUi->spin_przt->ValueReal(), 19);
}

// The dead '^' key as a platform reports it that does not swallow it.
void PressCaretKey(QWidget* receiver) {
    // A dead-key press with no text, as a platform delivers it when it does not swallow it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Dead_Circumflex, Qt::NoModifier);
    QApplication::sendEvent(receiver, &press);
    // Runs any events the handler posted before the test looks at the line.
    QCoreApplication::processEvents();
}

TEST_F(MainWindow, CaretKeyAppendsTheCaretAndMovesTheCursorOneRight) {
    SetText(QStringLiteral("12+3"));
    // Puts the cursor after "12", in the middle of the text.
    ui->Edit1->lineEdit()->setCursorPosition(2);
    PressCaretKey(ui->Edit1);
    // The caret goes at the end of the text whatever the cursor position, while the cursor only
    // moves one step right, from 2 to 3.
    EXPECT_EQ(Text(), QStringLiteral("12+3^"));
    EXPECT_EQ(Caret(), 3);
    // From any window of the program, here the log window.
    SetText(QStringLiteral("2"));
    // The key is sent to the log window, and the input line of the main window still gets it.
    PressCaretKey(log.get());
    EXPECT_EQ(Text(), QStringLiteral("2^"));
}

// Answers the exponent question with `answer` (nothing: cancels) once it is open.
void AnswerExponent(TForm_rechner& form, std::optional<QString> answer, bool& wasDisabled) {
    // The zero-time timer fires inside the dialog's own event loop, after the click that opens the
    // dialog has blocked in it.
    QTimer::singleShot(0, [&form, answer, &wasDisabled] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        // Inside the lambda, a failed assert returns only from the lambda.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Frage..?"));
        EXPECT_EQ(dialog->labelText(), QStringLiteral("Exponent"));
        // The question starts with 1 filled in.
        EXPECT_EQ(dialog->textValue(), QStringLiteral("1"));
        EXPECT_EQ(dialog->cancelButtonText(), QStringLiteral("Abbrechen"));
        // Records whether the main window was disabled while the question was open.
        wasDisabled = !form.isEnabled();
        if (answer) {
            dialog->setTextValue(*answer);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
}

TEST_F(MainWindow, PowerAsksForTheExponent) {
    // Two decimals, so the result reads 81,00.
    ui->spin_nachkomma->SetValue(2);
    SetText(QStringLiteral("2+7"));
    bool wasDisabled = false;
    AnswerExponent(*form, QStringLiteral("2"), wasDisabled);
    ui->btn_xy->Click();
    EXPECT_TRUE(wasDisabled);
    EXPECT_TRUE(form->isEnabled());
    // The input is calculated first and then raised: (2 + 7)^2 = 81.
    EXPECT_EQ(Text(), QStringLiteral("81,00"));
    EXPECT_EQ(ui->Edit1->itemText(1),
              QStringLiteral("< X^y  mit y: 2 > = 81,00 [Genauigkeit:  2 Stellen]"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("(2 + 7)^2 = 81,00"));

    // Cancelling changes nothing.
    AnswerExponent(*form, std::nullopt, wasDisabled);
    ui->btn_xy->Click();
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(Text(), QStringLiteral("81,00"));
    // Still two entries: a cancelled question records nothing.
    EXPECT_EQ(ui->Edit1->count(), 2);
}

TEST_F(MainWindow, PowerFaultLeavesTheWindowEnabledAndUnchanged) {
    SetText(QStringLiteral("10"));
    bool wasDisabled = false;
    // 10 raised to 5000 is beyond the double range.
    AnswerExponent(*form, QStringLiteral("5000"), wasDisabled);
    // Set up before the click, because the message box opens and blocks inside Click().
    const std::shared_ptr<QString> message = AcceptNextMessageBox(form.get());
    ui->btn_xy->Click();
    EXPECT_EQ(*message, QStringLiteral("Gleitkommaüberlauf."));
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(Text(), QStringLiteral("10"));
    // The input stays and the history stays empty after the fault.
    EXPECT_EQ(ui->Edit1->count(), 0);
}

TEST_F(MainWindow, AFaultOfAFunctionButtonIsReportedAndTheButtonComesUp) {
    // Squaring 10^3000 is beyond the double range.
    SetText(QStringLiteral("10^3000"));
    // The button's picture at rest, for comparing after the fault.
    const QImage atRest = ui->btn_square->grab().toImage();
    const std::shared_ptr<QString> message = AcceptNextMessageBox(form.get());
    QTest::mouseClick(ui->btn_square, Qt::LeftButton);
    EXPECT_EQ(*message, QStringLiteral("Gleitkommaüberlauf."));
    // The same picture as before the click shows the button came back up after the message box.
    EXPECT_EQ(ui->btn_square->grab().toImage(), atRest);
    EXPECT_EQ(Text(), QStringLiteral("10^3000"));
    EXPECT_EQ(ui->Edit1->count(), 0);
}

TEST_F(MainWindow, AQuickSecondFontPressAfterAFailedRecalculationCounts) {
    // Nothing was calculated yet: the recalculation of the font change fails and shows its
    // error panel, which must lie over the input line only.
    ui->btn_fontbigger->Click();
    ASSERT_TRUE(ui->Panel_Error->isVisible());
    EXPECT_EQ(ui->Panel_Error->geometry(), ui->Edit1->geometry().adjusted(2, 2, -2, -2));
    // A point inside the font button, in form coordinates.
    const QPoint onButton = ui->btn_fontbigger->mapTo(form.get(), QPoint(10, 4));
    // The click goes through the window, so it reaches whatever widget lies at that point. If the
    // error panel covered the button, the press would be lost.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, onButton);
    // Both presses counted: 12 to 16, then 20.
    EXPECT_EQ(state->InputFontSize, 20);
}

TEST_F(MainWindow, SizingZonesShowTheSizingCursor) {
    // Only the leftmost column and the three rightmost columns of Client are sizing zones; the
    // rest shows the open hand.
    const int width = ui->Client->width();
    const struct {
        int x;
        Qt::CursorShape shape;
    } cases[] = {{0, Qt::SizeHorCursor},
                 {1, Qt::OpenHandCursor},
                 {width - 4, Qt::OpenHandCursor},
                 {width - 3, Qt::SizeHorCursor},
                 {width - 1, Qt::SizeHorCursor}};
    for (const auto& c : cases) {
        const QPointF at(c.x, 40);
        // A plain move with no button held, at a height of 40 pixels.
        QMouseEvent move(QEvent::MouseMove, at, ui->Client->mapToGlobal(at), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(ui->Client, &move);
        EXPECT_EQ(ui->Client->cursor().shape(), c.shape) << c.x;
        // The form carries the same cursor as Client.
        EXPECT_EQ(form->cursor().shape(), c.shape) << c.x;
    }
}

TEST_F(MainWindow, WheelChangesNothing) {
    Calculate(QStringLiteral("1+1"));
    Calculate(QStringLiteral("2+2"));
    const QString before = Text();
    // An angle delta of -120 is one wheel notch downwards.
    QWheelEvent wheel(QPointF(5, 5), ui->Edit1->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(ui->Edit1, &wheel);
    // The same notch goes to the decimals spin's editor.
    QApplication::sendEvent(ui->spin_nachkomma->Editor(), &wheel);
    EXPECT_EQ(Text(), before);
    // The decimals stay at the default 14.
    EXPECT_EQ(ui->spin_nachkomma->Value(), 14);
}

TEST_F(MainWindow, LogWindowOpensBelowOrAboveAndFollows) {
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    log->resize(300, 200);
    form->move(50, 40);
    ui->btn_Persitent->Click();
    ASSERT_TRUE(log->isVisible());
    EXPECT_EQ(log->windowTitle(), QStringLiteral("noch nicht gespeichert!"));
    // Opens 2 pixels below the strip: 40 + 60 + 2 = 102.
    EXPECT_EQ(log->frameGeometry().topLeft(), QPoint(50, 40 + 60 + 2));
    // The frame, once the window manager has put one around the window, is as wide as the strip.
    EXPECT_EQ(log->frameGeometry().width(), form->width());
    // Near the screen's bottom it goes above.
    const int top = screenHeight - 100;
    // 100 pixels above the screen's bottom leaves too little room below for the 200-pixel log.
    form->move(70, top);
    // Above the strip, its frame ends 2 pixels above the strip's top, and it follows the strip's
    // move.
    EXPECT_EQ(log->frameGeometry().topLeft(), QPoint(70, top - log->frameGeometry().height() - 2));
    ui->btn_Persitent->Click();
    // A second click hides the log and releases the button.
    EXPECT_FALSE(log->isVisible());
    EXPECT_FALSE(ui->btn_Persitent->Down());
}

TEST_F(MainWindow, AStripOffTheScreensGoesBackWhenTheScreensChange) {
    // What the window system reports when a monitor goes, changes its size or its scale.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen->availableGeometry();
    // Emitting the screen's signals directly stands in for the window system reporting a change.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"size", [&] { emit screen->geometryChanged(screen->geometry()); }},
        {"usable area", [&] { emit screen->availableGeometryChanged(area); }},
        {"scale", [&] { emit screen->logicalDotsPerInchChanged(96); }},
    };
    // One finished calculation (two history entries), then unfinished input, then the log opened.
    Calculate(QStringLiteral("1+1"));
    SetText(QStringLiteral("4+4"));
    ui->btn_Persitent->Click();
    const auto logLines = log->LogLines().size();
    for (const auto& [name, change] : changes) {
        // Puts the strip 1000 pixels past the right edge of the usable area.
        form->move(area.right() + 1000, area.top() + 32);
        change();
        // Brought back so its right edge meets the area's right edge, keeping its vertical
        // position.
        const QPoint expected(area.right() + 1 - form->width(), area.top() + 32);
        // qWaitFor processes events, since the move back may happen on a later turn of the event
        // loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return form->pos() == expected; }, 1000)) << name;
        // The log follows, 2 pixels below the strip.
        EXPECT_EQ(log->frameGeometry().topLeft(), expected + QPoint(0, form->height() + 2)) << name;
        // The input, the history and the log are untouched.
        EXPECT_EQ(Text(), QStringLiteral("4+4")) << name;
        EXPECT_EQ(ui->Edit1->count(), 2) << name;
        EXPECT_EQ(log->LogLines().size(), logLines) << name;
    }
}

TEST_F(MainWindow, TheBigWindowAtTheBottomOfTheScreenMovesUpToStayWhole) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    Press(Qt::Key_F12);
    ASSERT_EQ(form->height(), 30);
    // The small strip's bottom rests on the usable area's bottom.
    form->move(50, area.bottom() + 1 - 30);
    Press(Qt::Key_F12);
    // Growing from 30 to 60 moves the window up by 30, so its bottom stays at the area's bottom.
    EXPECT_EQ(form->geometry(), QRect(50, area.bottom() + 1 - 60, form->width(), 60));
    // With the percent panel it grows further and moves up again.
    Press(Qt::Key_F11);
    // As in the size-key steps, two F11 presses from the big window go to the strip and then to
    // the percent panel at 115.
    Press(Qt::Key_F11);
    EXPECT_EQ(form->geometry().bottom(), area.bottom());
}

TEST_F(MainWindow, FrameBandAndButtonFaceArePainted) {
    ui->btn_Percent->Click();
    const QImage picture = form->grab().toImage();
    // Opposite corners both carry the frame colour.
    EXPECT_EQ(picture.pixel(0, 0), qRgb(255, 69, 0));
    EXPECT_EQ(picture.pixel(form->width() - 1, form->height() - 1), qRgb(255, 69, 0));
    // Band row 0 at the client's top, past the grip strip.
    EXPECT_EQ(picture.pixel(3 + 200, 3), qRgb(240, 240, 240));
    // The button face below the button row, right of the panel.
    EXPECT_EQ(picture.pixel(3 + 450, 3 + 80), QColor(ToQColor(clBtnFace)).rgb());
}

// The first and last row of a picture in which some pixel counts as ink; (-1, -1) when none.
template <typename IsInk> std::pair<int, int> InkRows(const QImage& picture, IsInk isInk) {
    // Converting to ARGB32 makes pixel() return comparable values with alpha.
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isInk(image, x, y)) {
                // Set only at the first row with ink.
                first = first < 0 ? y : first;
                last = y;
                // One inked pixel is enough for the row, so the rest of it is skipped.
                break;
            }
        }
    }
    return {first, last};
}

TEST_F(MainWindow, EveryButtonShowsItsWholeGlyphInTheMiddle) {
    ui->btn_Percent->Click();
    for (TZULButton* button : form->findChildren<TZULButton*>()) {
        // Buttons that are down are skipped, and so are buttons without a glyph.
        if (button->Down() || button->Glyph().isNull()) {
            continue;
        }
        SCOPED_TRACE(button->toolTip().toStdString());
        // Enabled buttons show the grey glyph, disabled ones the faded glyph.
        const QImage shown = button->isEnabled() ? button->GreyGlyph() : button->FadedGlyph();
        const auto [glyphFirst, glyphLast] = InkRows(shown, [](const QImage& image, int x, int y) {
            // Ink in the glyph means any pixel that is not fully transparent.
            return qAlpha(image.pixel(x, y)) != 0;
        });
        // The glyph is centred vertically, with integer division rounding the offset down.
        const int top = (button->height() - shown.height()) / 2;
        // A resting button paints only its glyph over a background that is even in each row.
        EXPECT_EQ(InkRows(button->grab().toImage(),
                          [](const QImage& image, int x, int y) {
                              // Ink in the painted button is any pixel that differs from the
                              // leftmost pixel of its row.
                              return image.pixel(x, y) != image.pixel(0, y);
                          }),
                  std::make_pair(top + glyphFirst, top + glyphLast));
    }
}

TEST_F(MainWindow, SpinControlsWearTheirDesignColours) {
    struct Pixel {
        const char* where;
        QWidget* spin;
        QPoint at;
        QRgb rgb;
    };
    ui->btn_Percent->Click();
    // The system button face colour as an RGB value, to compare with grabbed pixels.
    const QRgb face = QColor(ToQColor(clBtnFace)).rgb();
    const Pixel pixels[] = {
        {"decimals: white interior", ui->spin_nachkomma, {2, 18}, qRgb(255, 255, 255)},
        {"decimals: grey frame", ui->spin_nachkomma, {0, 5}, qRgb(128, 128, 128)},
        {"decimals: up button face", ui->spin_nachkomma, {37, 2}, face},
        {"rate: white interior", percentUi->spin_przt, {2, 17}, qRgb(255, 255, 255)},
        {"rate: down button face", percentUi->spin_przt, {55, 14}, face},
    };
    for (const Pixel& p : pixels) {
        SCOPED_TRACE(p.where);
        // Grabs each spin on its own and reads one pixel at its design position.
        EXPECT_EQ(p.spin->grab().toImage().pixel(p.at), p.rgb);
    }
}

} // namespace
