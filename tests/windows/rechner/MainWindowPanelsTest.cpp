// The panels, the history pick, the settings and the session log of the main window.
#include "../infohelp/InfoTestSupport.h"
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULLabel.h"
#include "controls/ZULNoTXTEdit.h"
#include "controls/ZULSimpleComboBox.h"
#include "controls/ZULSimpleShape.h"
#include "windows/infohelp/Form_IH.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Reads the caption's bytes as Latin-1, so every check below compares QStrings.
QString Caption(const TZULLabel* label) {
    return QString::fromLatin1(label->Caption().c_str());
}

// What a closed message box showed. It stays empty when no box came up, so a check on it fails
// instead of hanging.
struct TShownMessage {
    QString title;
    QString text;
};

// Closes the next message box from inside its own loop and hands back its title and text.
void CloseNextMessageBox(TShownMessage& shown) {
    // A zero-delay single shot runs the next time an event loop turns, which is inside the modal
    // box's own loop once the following step opens it. The caller must therefore arm it before
    // that step, and shown must outlive the box.
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // With no message box active at that moment, the assertion fails and returns from the
        // lambda, leaving shown untouched.
        ASSERT_NE(box, nullptr);
        shown = {box->windowTitle(), box->text()};
        // Accepting ends the box's loop, so the step that opened it returns.
        box->accept();
    });
}

// Ends in a separator, so a file name such as prg.def can be appended directly.
QString SettingsFolder(const QTemporaryDir& home) {
    return home.path() + QStringLiteral("/ZephCalc/Einstellungen/");
}

TEST_F(MainWindow, PercentPanelSplitsTheAmount) {
    struct Case {
        const char* amount;
        double rate;
        bool included;
        int decimals;
        const char* part;
        const char* lead;
        const char* total;
    };
    // For 100 at 19 % added, the part is 19,00 and the gross 119,00; with 19 % included, 119
    // splits into 19,00 and a net of 100,00. A dot groups thousands. With 0 decimals, 10 at 15 %
    // gives 1,5, shown as 2, and 11,5, shown as 12.
    const Case cases[] = {
        {"100", 19, false, 2, "19,00", "brutto =", "119,00"},
        {"119", 19, true, 2, "19,00", "netto =", "100,00"},
        {"1000", 19, false, 2, "190,00", "brutto =", "1.190,00"},
        {"10", 7.5, false, 3, "0,750", "brutto =", "10,750"},
        {"10", 15, false, 0, "2", "brutto =", "12"},
    };
    // The panel is opened once; every case then reuses it.
    ui->btn_Percent->Click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Rate, inclusion and decimals are all set before the calculation whose labels are
        // checked.
        percentUi->spin_przt->SetValueReal(c.rate);
        percentUi->cb_include->SetChecked(c.included);
        ui->spin_nachkomma->SetValue(c.decimals);
        Calculate(QString::fromLatin1(c.amount));
        EXPECT_EQ(Caption(percentUi->lbl_przt), QString::fromLatin1(c.part));
        EXPECT_EQ(percentUi->lbl_Vortext->text(), QString::fromLatin1(c.lead));
        EXPECT_EQ(Caption(percentUi->lbl_BRNE), QString::fromLatin1(c.total));
    }
}

TEST_F(MainWindow, PercentSummaryAndCopiedLabels) {
    ui->btn_Percent->Click();
    ui->spin_nachkomma->SetValue(2);
    Calculate(QStringLiteral("100"));
    percentUi->btn_AllClipBrd->Click();
    // The summary holds net, the part with its rate, and gross, joined by CRLF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("100,00 [netto]\r\n+ 19,00 [19,00%]\r\n119,00 [brutto]"));
    // A click on the total label copies only its caption.
    percentUi->lbl_BRNE->OnClick(percentUi->lbl_BRNE);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("119,00"));
    // An error leaves the part at zero.
    Calculate(QStringLiteral("3a"));
    EXPECT_EQ(Caption(percentUi->lbl_przt), QStringLiteral("0,00"));
}

TEST_F(MainWindow, FixedValueFollowsEveryCalculation) {
    ui->btn_Festwert->Click();
    ui->spin_nachkomma->SetValue(2);
    fixedUi->edit_FesterWert->setText(QStringLiteral("1,19"));
    // Index 2 acts here as a multiplication: 100 with 1,19 gives 119,00.
    fixedUi->combo_FWReop->SetItemIndexNoClick(2);
    Calculate(QStringLiteral("100"));
    EXPECT_EQ(Caption(fixedUi->lbl_FWPlusMinus), QStringLiteral("119,00"));
    fixedUi->edit_FesterWert->setText(QStringLiteral("0"));
    Calculate(QStringLiteral("100"));
    // A fixed value of zero leaves the label empty rather than showing 0,00.
    EXPECT_TRUE(Caption(fixedUi->lbl_FWPlusMinus).isEmpty());
    // Enter in the fixed value computes the input line.
    fixedUi->edit_FesterWert->setText(QStringLiteral("2"));
    SetText(QStringLiteral("3+4"));
    // Enter in the fixed value calculates 3+4 to 7,00, then the panel applies the factor 2 to get
    // 14,00.
    QTest::keyClick(fixedUi->edit_FesterWert, Qt::Key_Return);
    EXPECT_EQ(Text(), QStringLiteral("7,00"));
    EXPECT_EQ(Caption(fixedUi->lbl_FWPlusMinus), QStringLiteral("14,00"));
}

TEST_F(MainWindow, AnOverflowInThePanelsIsReportedAsAFloatingPointFault) {
    ui->btn_Festwert->Click();
    ui->spin_nachkomma->SetValue(2);
    fixedUi->edit_FesterWert->setText(QStringLiteral("1E300"));
    fixedUi->combo_FWReop->SetItemIndexNoClick(2);
    Calculate(QStringLiteral("3"));
    const QString before = Caption(fixedUi->lbl_FWPlusMinus);
    // 3 times 1E300 still fits in a double and shows as 3E300.
    ASSERT_EQ(before, QStringLiteral("3E300"));
    TShownMessage message;
    CloseNextMessageBox(message);
    // 10^300 times 1E300 is beyond the range of a double, so the panel opens the box armed above.
    Calculate(QStringLiteral("10^300"));
    EXPECT_EQ(message.title, QStringLiteral("Taschenrechner by ZUL"));
    EXPECT_EQ(message.text, QStringLiteral("Gleitkommaüberlauf."));
    // The calculation itself stands; the panel keeps what it showed.
    EXPECT_EQ(ui->Edit1->count(), 4);
    EXPECT_EQ(Caption(fixedUi->lbl_FWPlusMinus), before);
}

TEST_F(MainWindow, AHiddenPanelShowsWhatItWouldHaveShownAllAlong) {
    // The calculations, errors and picks made while the panel was closed, and what its
    // labels say once it opens: the tax part and the gross amount.
    const struct {
        const char* what;
        std::vector<const char*> steps; // an expression to calculate, or "pick" a result line
        const char* part;
        const char* total;
    } cases[] = {
        {"a calculation", {"100"}, "19,00", "119,00"},
        {"the newest of several", {"5", "100"}, "19,00", "119,00"},
        {"an error after it", {"100", "3a"}, "0,00", "119,00"},
        {"a calculation after an error", {"3a", "100"}, "19,00", "119,00"},
        {"a picked line waiting", {"100", "pick"}, "?", "?"},
    };
    // All cases run on the same window, so each case resets decimals and rate and closes the panel
    // again at its end.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->spin_nachkomma->SetValue(2);
        percentUi->spin_przt->SetValueReal(19);
        // The panel has to be closed at the start of each case, or nothing is tested about hiding.
        ASSERT_TRUE(ui->panel_Prozente->isHidden());
        for (const char* step : c.steps) {
            if (QByteArray(step) == "pick") {
                // Index 1 is the result line of the newest calculation; its expression sits at
                // index 0.
                ui->Edit1->setCurrentIndex(1);
                ui->Edit1->OnClick(ui->Edit1);
            } else {
                Calculate(QString::fromLatin1(step));
            }
        }
        ui->btn_Percent->Click();
        EXPECT_EQ(Caption(percentUi->lbl_przt), QString::fromLatin1(c.part));
        EXPECT_EQ(Caption(percentUi->lbl_BRNE), QString::fromLatin1(c.total));
        // Runs the events the pick left queued, so nothing carries into the next case once the
        // panel closes.
        QCoreApplication::processEvents();
        ui->btn_Percent->Click();
    }
}

TEST_F(MainWindow, AnOverflowOfAHiddenPanelIsReportedWhenItIsShown) {
    ui->spin_nachkomma->SetValue(2);
    fixedUi->edit_FesterWert->setText(QStringLiteral("1E300"));
    fixedUi->combo_FWReop->SetItemIndexNoClick(2);
    // No message while the panel is closed: a box would stop this test here.
    Calculate(QStringLiteral("10^300"));
    // The history still gains its two entries although the panel result overflowed.
    EXPECT_EQ(ui->Edit1->count(), 2);
    TShownMessage message;
    CloseNextMessageBox(message);
    // Opening the panel reports the overflow that was held back while it was closed.
    ui->btn_Festwert->Click();
    EXPECT_EQ(message.text, QStringLiteral("Gleitkommaüberlauf."));
    EXPECT_TRUE(Caption(fixedUi->lbl_FWPlusMinus).isEmpty());
}

TEST_F(MainWindow, PickedHistoryLinesGoBackIntoTheInputLine) {
    ui->btn_Percent->Click();
    ui->spin_nachkomma->SetValue(1);
    Calculate(QStringLiteral("1234,5"));
    SetText(QStringLiteral("(3+4)*2"));
    ui->Edit1->setCurrentIndex(1);
    ui->Edit1->OnClick(ui->Edit1);
    // The pick is only applied once the event loop runs, so the label shows "?" until then.
    EXPECT_EQ(Caption(percentUi->lbl_przt), QStringLiteral("?"));
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(), QStringLiteral("1.234,5"));
    // 7 is the length of "1.234,5": the caret stands at its end.
    EXPECT_EQ(Caret(), 7);
    // With the rate of 19 that the window starts with and one decimal, 1234,5 gives 234,555, shown
    // as 234,6.
    EXPECT_EQ(Caption(percentUi->lbl_przt), QStringLiteral("234,6"));
    // An expression line comes back unchanged; the labels wait for the next calculation.
    ui->Edit1->setCurrentIndex(0);
    ui->Edit1->OnClick(ui->Edit1);
    QCoreApplication::processEvents();
    // An expression line comes back as typed, without the grouping dot.
    EXPECT_EQ(Text(), QStringLiteral("1234,5"));
    EXPECT_EQ(Caption(percentUi->lbl_przt), QStringLiteral("?"));
}

TEST_F(MainWindow, SettingsAndHistoryComeBackAtTheNextStart) {
    ui->spin_nachkomma->SetValue(2);
    percentUi->spin_przt->SetValueReal(7.5);
    fixedUi->edit_FesterWert->setText(QStringLiteral("12,5"));
    fixedUi->combo_FWReop->SetItemIndexNoClick(3);
    ui->btn_Percent->Click();
    // Seven calculations, one more than the six the history keeps.
    for (int i = 1; i <= 7; ++i) {
        Calculate(QStringLiteral("%1+%1").arg(i));
    }
    // The move comes before Reopen, so the saved position is the moved one.
    form->move(100, 200);
    Reopen();
    EXPECT_EQ(form->pos(), QPoint(100, 200));
    EXPECT_EQ(ui->spin_nachkomma->Value(), 2);
    EXPECT_DOUBLE_EQ(percentUi->spin_przt->ValueReal(), 7.5);
    EXPECT_EQ(fixedUi->edit_FesterWert->text(), QStringLiteral("12,5"));
    EXPECT_EQ(fixedUi->combo_FWReop->currentIndex(), 3);
    EXPECT_TRUE(ui->btn_Percent->Down());
    EXPECT_EQ(form->height(), 115);
    // The newest six calculations.
    ASSERT_EQ(ui->Edit1->count(), 12);
    EXPECT_EQ(ui->Edit1->itemText(0), QStringLiteral("7+7"));
    // The last entry is the result of 2+2, the oldest calculation kept; 1+1 has dropped out.
    EXPECT_EQ(ui->Edit1->itemText(11), QStringLiteral("= 4,00 [Genauigkeit:  2 Stellen]"));
    EXPECT_TRUE(Text().isEmpty());
}

TEST_F(MainWindow, CloseWritesTheSessionLogNewestFirst) {
    for (const char* expression : {"1+1", "2+2", "3+3"}) {
        Calculate(QString::fromLatin1(expression));
    }
    form->close();
    // The session log goes into its own folder, beside the settings folder.
    const QDir lists(dataHome.path() + QStringLiteral("/ZephCalc/Letzte Listen"));
    const QStringList files = lists.entryList({QStringLiteral("*.txt")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    // The file name is a date and a time, each part joined by hyphens, with a double underscore
    // between them.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d__\\d\\d-\\d\\d-\\d\\d\\.txt$"))
            .match(files.front())
            .hasMatch());
    QFile file(lists.filePath(files.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The 14 decimals are the first-start default. The lines use CRLF, newest first, and an empty
    // line ends the file.
    EXPECT_EQ(file.readAll(), QByteArray("3+3 = 6,00000000000000 [Genauigkeit: 14 Stellen]\r\n"
                                         "2+2 = 4,00000000000000 [Genauigkeit: 14 Stellen]\r\n"
                                         "1+1 = 2,00000000000000 [Genauigkeit: 14 Stellen]\r\n"
                                         "\r\n"));
}

TEST_F(MainWindow, ALogEmptiedByTheUserWritesNoSessionLog) {
    Calculate(QStringLiteral("1+1"));
    log->show();
    TForm_PListeControls& logUi = TPrivateMembers<TForm_PListeControls>::Of(*log);
    // cb_Readonly is toggled before the editor is emptied.
    QTest::mouseClick(logUi.cb_Readonly, Qt::LeftButton);
    ASSERT_NE(logUi.Editor, nullptr);
    logUi.Editor->selectAll();
    QTest::keyClick(logUi.Editor, Qt::Key_Delete);
    form->close();
    // The check counts hidden files too, so not even a hidden one may be left behind.
    EXPECT_TRUE(QDir(dataHome.path() + QStringLiteral("/ZephCalc/Letzte Listen"))
                    .entryList(QDir::Files | QDir::Hidden)
                    .isEmpty());
}

TEST_F(MainWindow, FailedSettingsSaveIsReportedAndTheCloseGoesOn) {
    Calculate(QStringLiteral("1+1"));
    const QString settings = SettingsFolder(dataHome) + QStringLiteral("prg.def");
    TShownMessage message;
    // Armed before the close, because the save failure opens its box during close.
    CloseNextMessageBox(message);
    {
        // Room for the session log (53 bytes), not for the settings (about 100).
        const TFileSizeLimit quota(64);
        // The close runs inside the block, so the old file size limit is back right after it.
        form->close();
    }
    EXPECT_EQ(message.title, QStringLiteral("Taschenrechner by ZUL"));
    // The message names the settings file with the platform's separators.
    EXPECT_TRUE(message.text.contains(QDir::toNativeSeparators(settings)))
        << message.text.toStdString();
    // The window closes despite the failed save.
    EXPECT_FALSE(form->isVisible());
    // The session log was written all the same.
    EXPECT_EQ(QDir(dataHome.path() + QStringLiteral("/ZephCalc/Letzte Listen"))
                  .entryList({QStringLiteral("*.txt")}, QDir::Files)
                  .size(),
              1);
}

TEST_F(MainWindow, FrameColourShowsTheWindowAgainWithTheFirstOperation) {
    fixedUi->combo_FWReop->SetItemIndexNoClick(2);
    state->Preferences.NoSelectAfterCalc = true;
    state->Preferences.UseTransparency = false;
    // The outer answer handles the info dialog. It arms the colour dialog's answer before
    // btn_selCol opens that dialog.
    infotest::WhenModal([](QWidget* modal) {
        auto* info = dynamic_cast<TForm_IH*>(modal);
        ASSERT_NE(info, nullptr);
        infotest::WhenModal([](QWidget* colours) {
            auto* dialog = qobject_cast<QColorDialog*>(colours);
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(QColor(0, 255, 0));
            dialog->accept();
        });
        Ui(*info).btn_selCol->Click();
        Ui(*info).btn_ok->Click();
    });
    // The click returns only after the info dialog has closed again.
    ui->btn_info->Click();
    EXPECT_TRUE(form->isVisible());
    // The pixel at the corner is the frame and shows the colour picked in the dialog.
    EXPECT_EQ(form->grab().toImage().pixel(0, 0), qRgb(0, 255, 0));
    // Showing the window again selects the first operation and keeps the preferences.
    EXPECT_EQ(fixedUi->combo_FWReop->currentIndex(), 0);
    EXPECT_TRUE(state->Preferences.NoSelectAfterCalc);
    EXPECT_FALSE(state->Preferences.UseTransparency);
}

TEST_F(MainWindow, AShowAfterTheStartKeepsEveryPreference) {
    state->Preferences.CopyResultToClipboard = true;
    state->Preferences.NoSelectAfterCalc = true;
    state->Preferences.UseTransparency = false;
    fixedUi->combo_FWReop->SetItemIndexNoClick(2);
    // Hiding and showing again resets the operation to index 0 but leaves every preference as set.
    form->hide();
    form->show();
    EXPECT_TRUE(state->Preferences.CopyResultToClipboard);
    EXPECT_TRUE(state->Preferences.NoSelectAfterCalc);
    EXPECT_FALSE(state->Preferences.UseTransparency);
    EXPECT_EQ(fixedUi->combo_FWReop->currentIndex(), 0);
}

TEST_F(MainWindow, TheRateHasNoUpperBound) {
    percentUi->spin_przt->SetValueReal(5e9);
    // 5e9 must come back exactly, without being clamped.
    EXPECT_EQ(percentUi->spin_przt->ValueReal(), 5e9);
}

TEST_F(MainWindow, FixedValuePanelControlsStandInTheirPlaces) {
    EXPECT_EQ(fixedUi->combo_FWReop->geometry(), QRect(55, 6, 50, 20));
    EXPECT_EQ(fixedUi->edit_FesterWert->geometry(), QRect(109, 9, 119, 16));
    // The white box with its grey border, 130 x 20, lies around the fixed value.
    EXPECT_EQ(fixedUi->ZULLines6->geometry(), QRect(107, 6, 130, 20));
    // The edit lies wholly inside the box around it.
    EXPECT_TRUE(fixedUi->ZULLines6->geometry().contains(fixedUi->edit_FesterWert->geometry()));
}

TEST_F(MainWindow, TheSelectedOperationRowIsPlainlyFilledWithADottedFocusFrame) {
    // Black shows up any pixel the drawing leaves unpainted.
    QImage row(150, 14, QImage::Format_RGB32);
    row.fill(Qt::black);
    {
        QPainter painter(&row);
        fixedUi->combo_FWReop->OnDrawItem(fixedUi->combo_FWReop, 1, row.rect(),
                                          odSelected | odFocused, painter);
    }
    const QRgb fill = qRgb(191, 216, 255);
    // The inverse is taken per channel: 255 minus each component of the fill.
    const QRgb inverted = qRgb(255 - 191, 255 - 216, 255 - 255);
    // Away from the text the row is the plain fill; its outline alternates between the fill
    // and its inverse, from the corner on.
    for (const QPoint inside : {QPoint(140, 7), QPoint(120, 2), QPoint(148, 12)}) {
        EXPECT_EQ(row.pixel(inside), fill) << inside.x() << "," << inside.y();
    }
    for (int x = 100; x < 150; ++x) {
        // The top row alternates from x = 100 on: even x is the inverse, so 100 is inverted and
        // 101 is the fill.
        EXPECT_EQ(row.pixel(x, 0), x % 2 == 0 ? inverted : fill) << x;
    }
    for (int y = 0; y < 14; ++y) {
        // The right column continues the same pattern: (149 + y) even means inverted, so y = 1 is
        // inverted and y = 0 is the fill.
        EXPECT_EQ(row.pixel(149, y), (149 + y) % 2 == 0 ? inverted : fill) << y;
    }
}

TEST_F(MainWindow, MissingSiblingProgramIsReported) {
    TShownMessage message;
    CloseNextMessageBox(message);
    // No qix.exe can be found here, so the click opens the box armed above.
    ui->btn_QIX->Click();
    EXPECT_EQ(message.title, QStringLiteral("Programm nicht gefunden..."));
    // Only the beginning and the end are compared, because the part in parentheses between them
    // varies.
    EXPECT_TRUE(
        message.text.startsWith(QStringLiteral("Das Programm \"Quixwerk\" (qix.exe) wurde\nim "
                                               "Programmpfad von zephcalc nicht gefunden.\n(")))
        << message.text.toStdString();
    EXPECT_TRUE(
        message.text.endsWith(QStringLiteral(")\n\nBitte kopieren Sie die Datei \"qix.exe\" "
                                             "dort hinein um diese\nAnwendung von hier aus "
                                             "starten zu können.")));
}

} // namespace
