/*
 * Prints the info text into PDF files and reads them back with the external pdftotext tool. The
 * tests check the header, the indentation, each line's place, the page breaks, and that the print
 * button prints only after the print dialog is confirmed. PrintToPdf chains PrintoutLines,
 * PrintTextLines and PdfTextLines. ExpectSameLayout then compares line by line, allowing for the
 * page margin, which it measures from the header.
 */
#include "windows/infohelp/HelpPrint.h"

#include "InfoTestSupport.h"
#include "base/qt/QtBase.h"
#include "controls/ZULButton.h"
#include "windows/infohelp/Form_IH.h"
#include "windows/infohelp/HelpText.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTest>

using infotest::WhenModal;

namespace {

QStringList InfoText() {
    QStringList lines;
    for (const AnsiString& line : InfoTextLines()) {
        lines << ToQString(line);
    }
    return lines;
}

// The text of a PDF as `pdftotext -layout` lays it out in columns of 6 points (the width
// of a 10-point typewriter character), one entry per line; `pages` gets the number of pages.
QStringList PdfTextLines(const QString& pdf, int& pages) {
    QProcess tool;
    tool.start("pdftotext", {"-layout", "-fixed", "6", "-enc", "UTF-8", pdf, "-"});
    // The wait ends after 30 seconds. A tool that fails, times out or exits with an error adds a
    // failure and returns no lines, leaving pages unchanged.
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext failed: " << tool.readAllStandardError().toStdString();
        return {};
    }
    QString text = QString::fromUtf8(tool.readAllStandardOutput());
    // pdftotext ends every page with a form feed, so counting them gives the page count before
    // they are stripped.
    pages = static_cast<int>(text.count('\f'));
    text.remove('\f');
    QStringList lines = text.split('\n');
    // Trailing empty lines are dropped so the line count matches the lines sent.
    while (!lines.isEmpty() && lines.back().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QStringList PrintToPdf(const QString& pdf, const QPageSize& size, int& pages) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    printer.setPageSize(size);
    EXPECT_TRUE(PrintTextLines(printer, PrintoutLines(InfoText())));
    return PdfTextLines(pdf, pages);
}

// The extraction drops spaces at the end of a line.
QString WithoutTrailingSpaces(QString line) {
    while (line.endsWith(' ')) {
        line.chop(1);
    }
    return line;
}

// Compares printed lines with the lines sent, allowing for the page margin in front.
void ExpectSameLayout(const QStringList& got, const QStringList& sent) {
    ASSERT_EQ(got.size(), sent.size());
    // The margin is where "Programm" starts in the first printed line minus where it starts in the
    // first sent line. If the header is sent with 6 spaces and printed with 10, the margin is 4.
    const qsizetype margin = got.front().indexOf("Programm") - sent.front().indexOf("Programm");
    ASSERT_GE(margin, 0);
    for (qsizetype i = 0; i < got.size(); ++i) {
        const QString line = WithoutTrailingSpaces(sent[i]);
        // Sent lines that are blank after trimming are expected empty, without the margin, since
        // the extraction keeps no trailing spaces.
        const QString expected = line.isEmpty() ? QString() : QString(margin, ' ') + line;
        EXPECT_EQ(WithoutTrailingSpaces(got[i]), expected) << "line " << i;
    }
}

} // namespace

// The header is "Programm : ZephCalc" after six spaces, followed by an empty line, and every text
// line gets the same six spaces. An empty input line therefore becomes six spaces, not an empty
// string.
TEST(HelpPrint, PrintoutIsHeaderEmptyLineAndIndentedText) {
    const QStringList printout = PrintoutLines({"erste", "", "zweite"});
    EXPECT_EQ(printout, (QStringList{"      Programm : ZephCalc", "", "      erste", "      ",
                                     "      zweite"}));
}

TEST(HelpPrint, PdfHoldsEveryLineInItsPlace) {
    // A page long enough for all lines, so that no empty line falls on a page break, where
    // the text extraction cannot see it.
    QTemporaryDir dir;
    int pages = 0;
    const QStringList got = PrintToPdf(dir.filePath("hilfe.pdf"),
                                       QPageSize(QSizeF(210, 900), QPageSize::Millimeter), pages);
    EXPECT_EQ(pages, 1);
    // 162 lines is the 160 info lines plus the header and its empty line.
    EXPECT_EQ(got.size(), 162);
    ExpectSameLayout(got, PrintoutLines(InfoText()));
}

TEST(HelpPrint, FullPagesContinueOnTheNext) {
    QTemporaryDir dir;
    int pages = 0;
    const QStringList got = PrintToPdf(dir.filePath("hilfe.pdf"), QPageSize(QPageSize::A4), pages);
    // On A4 the text runs to three pages. Blank lines are removed from both sides because those at
    // a page break vanish in the extraction.
    EXPECT_EQ(pages, 3);
    QStringList sent = PrintoutLines(InfoText());
    sent.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    QStringList printed = got;
    printed.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    ExpectSameLayout(printed, sent);
}

TEST(HelpPrint, ButtonPrintsOnlyWhenTheDialogIsConfirmed) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath("druck.pdf");
    TForm_IH form(nullptr);
    // The window's own printer is redirected to a PDF file, so a confirmed dialog leaves a file to
    // inspect.
    QPrinter* printer = form.Printer();
    ASSERT_NE(printer, nullptr);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    form.show();

    WhenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->reject();
    });
    QTest::mouseClick(Ui(form).btn_Print, Qt::LeftButton, {}, QPoint(5, 5));
    // After cancelling, no file may exist at all.
    EXPECT_FALSE(QFileInfo::exists(pdf));

    WhenModal([](QWidget* modal) { qobject_cast<QDialog*>(modal)->accept(); });
    QTest::mouseClick(Ui(form).btn_Print, Qt::LeftButton, {}, QPoint(5, 5));
    int pages = 0;
    const QStringList printed = PdfTextLines(pdf, pages);
    ASSERT_FALSE(printed.isEmpty());
    EXPECT_EQ(printed.front().trimmed(), "Programm : ZephCalc");
    EXPECT_EQ(pages, 3);
}
