// The log window's files: opening a saved log, refusing what is no log, the lists folder.
#include "LogWindowFixture.h"
#include "base/qt/QtBase.h"
#include "controls/ZULButton.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QUrl>

using Lines = std::vector<AnsiString>;

namespace {

// The saved form of a log, each line ending in CRLF and the final empty line keeping its break;
// kSavedLines is what the window should hold after reading it, three lines with the empty one
// last.
const QByteArray kSaved = "7 = 7 [ohne Nachkommastelle]\r\n2\xB2 = 4\r\n\r\n";
const Lines kSavedLines = {"7 = 7 [ohne Nachkommastelle]", "2\xB2 = 4", ""};

// Catches what the program hands to the desktop for a file address.
class TUrlCatcher : public QObject {
    Q_OBJECT
public:
    // Routes every file-scheme address given to QDesktopServices to the Open slot instead of the
    // desktop; the destructor removes the handler again so that it ends with the test.
    TUrlCatcher() { QDesktopServices::setUrlHandler("file", this, "Open"); }
    ~TUrlCatcher() override { QDesktopServices::unsetUrlHandler("file"); }
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.push_back(url); }
};

} // namespace

TEST_F(LogWindowTest, OpeningASavedLogReplacesTheTextAndNamesTheFile) {
    const QString path = WriteSaved("2024-03-15__14-05-09.txt", kSaved);
    // Both passes use one window, so the second pass also shows that opening replaces the lines,
    // including those the first pass left behind.
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "read-only");
        if (unlocked) {
            Unlock();
        }
        log.InsertLogLine("1 = 1");
        EXPECT_TRUE(log.OpenSavedLog(path));
        EXPECT_EQ(log.LogLines(), kSavedLines);
        // Once the file is opened, the title is its path in the platform's separators.
        EXPECT_EQ(log.windowTitle(), QDir::toNativeSeparators(path));

        // Calculations made afterwards go above the opened lines.
        log.InsertLogLine("3 = 3");
        Lines expected = kSavedLines;
        expected.insert(expected.begin(), "3 = 3");
        EXPECT_EQ(log.LogLines(), expected);
        // Any new line makes the log differ from the file, so the title falls back to the text
        // shown for an unsaved log.
        EXPECT_EQ(log.windowTitle(), "noch nicht gespeichert!");
        // Unlocked, the text is read from the editor; locked, it is read from the view by
        // selecting all and copying. Either way it is the lines joined with a break after each.
        if (unlocked) {
            EXPECT_EQ(Ui(log).Editor->toPlainText(), ToQString(Joined(expected)));
        } else {
            EXPECT_EQ(ViewText(), ToQString(Joined(expected)));
        }
    }
}

TEST_F(LogWindowTest, TheDialogStartsInTheListsFolderAndAddsTxt) {
    const QString path = WriteSaved("gestern.txt", kSaved);
    // Runs when the click below opens the dialog modally. It checks the title, the single txt
    // filter and the start folder, then accepts a name typed without its extension, which must
    // still open gestern.txt.
    modals.Expect([](QWidget* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(files, nullptr);
        EXPECT_EQ(files->windowTitle(), "Textdatei öffnen");
        EXPECT_EQ(files->nameFilters(), QStringList{"Text-Dateien (*.txt)"});
        EXPECT_EQ(QDir(files->directory()), QDir(ListsFolder()));
        // The user types the name without its extension.
        auto* name = files->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText("gestern");
        static_cast<QDialog*>(files)->accept();
    });
    QTest::mouseClick(Ui(log).btn_open, Qt::LeftButton);
    EXPECT_EQ(log.LogLines(), kSavedLines);
    EXPECT_EQ(log.windowTitle(), QDir::toNativeSeparators(path));
    // The tool button must not stay drawn pressed after its dialog has returned.
    EXPECT_FALSE(Ui(log).btn_open->Down());
}

TEST_F(LogWindowTest, CancellingTheDialogChangesNothing) {
    log.InsertLogLine("1 = 1");
    // Rejecting must leave the one inserted line, the empty line below it and the unsaved title as
    // they were.
    modals.Expect([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    QTest::mouseClick(Ui(log).btn_open, Qt::LeftButton);
    EXPECT_EQ(log.LogLines(), (Lines{"1 = 1", ""}));
    EXPECT_EQ(log.windowTitle(), "noch nicht gespeichert!");
    EXPECT_FALSE(Ui(log).btn_open->Down());
}

TEST_F(LogWindowTest, WhatIsNoLogIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        QString path;
        QString reason; // part of the message besides the path
    };
    // A folder whose name ends in .txt gives a path that exists but is no file.
    QDir(ListsFolder()).mkdir("Ordner.txt");
    // The cases are bytes that are no text, a file one byte over the size limit, a single line one
    // character longer than allowed, a path with no file, and the folder made above. For the last
    // two only the path in the message is checked.
    const Case cases[] = {
        {"binary", WriteSaved("bild.txt", QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)),
         "keine Textdatei"},
        {"huge", WriteSaved("riesig.txt", QByteArray(16 * 1024 * 1024 + 1, 'x')),
         "größer als 16 MiB"},
        {"endless line", WriteSaved("zeile.txt", QByteArray(64 * 1024 + 1, '1')),
         "eine Zeile mit mehr als 65536 Zeichen"},
        {"missing", ListsFolder() + "fehlt.txt", ""},
        {"folder", ListsFolder() + "Ordner.txt", ""},
    };
    log.InsertLogLine("1 = 1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString message;
        // Each refusal shows one modal message. The handler keeps its text and closes it so that
        // OpenSavedLog can return.
        modals.Expect([&message](QWidget* dialog) {
            message = TModalWatch::Text(dialog);
            dialog->close();
        });
        EXPECT_FALSE(log.OpenSavedLog(c.path));
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(c.path))) << message.toStdString();
        EXPECT_TRUE(message.contains(c.reason)) << message.toStdString();
        // A refused file leaves the earlier line and the title untouched.
        EXPECT_EQ(log.LogLines(), (Lines{"1 = 1", ""}));
        EXPECT_EQ(log.windowTitle(), "noch nicht gespeichert!");
    }
}

TEST_F(LogWindowTest, TheFolderButtonOpensTheListsFolderAsAFileAddress) {
    // While the catcher lives, the folder button's address reaches it rather than a file manager.
    TUrlCatcher desktop;
    QTest::mouseClick(Ui(log).btn_explorer, Qt::LeftButton);
    ASSERT_EQ(desktop.opened.size(), 1);
    // The lists folder is handed over as a file address, and it must exist by then.
    EXPECT_EQ(desktop.opened.front(), QUrl::fromLocalFile(ListsFolder()));
    EXPECT_TRUE(QDir(desktop.opened.front().toLocalFile()).exists());
}

TEST_F(LogWindowTest, AMissingListsFolderIsReported) {
    // A file where the program's data folder belongs: the lists folder cannot be made.
    QFile blocker(dataHome.Path() + "/ZephCalc");
    // Opening for writing creates the blocking file, empty.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    TUrlCatcher desktop;
    QString message;
    modals.Expect([&message](QWidget* dialog) {
        message = TModalWatch::Text(dialog);
        dialog->close();
    });
    QTest::mouseClick(Ui(log).btn_explorer, Qt::LeftButton);
    // With no lists folder, nothing is handed to the desktop and a message is shown instead.
    EXPECT_TRUE(desktop.opened.isEmpty());
    EXPECT_TRUE(message.contains("nicht verfügbar")) << message.toStdString();
}

#include "Form_PListeFileTest.moc"
