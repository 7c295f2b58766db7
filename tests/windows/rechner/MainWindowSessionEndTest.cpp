// The ends of a run that are not the close button: the end of the session with dialogs still
// open and nobody to confirm a box, and the journal that keeps the log until the close wrote
// it.
#include "FileSizeLimit.h"
#include "MainWindowFixture.h"
#include "storage/RecoveryJournal.h"
#include "storage/SessionLogName.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <gmock/gmock.h>
#include <unistd.h>

using ::testing::HasSubstr;

namespace {

const char kLine[] = "1+1 = 2,00000000000000 [Genauigkeit: 14 Stellen]";

QStringList SessionLogs(const QTemporaryDir& home) {
    return QDir(home.path() + QStringLiteral("/ZephCalc/Letzte Listen"))
        .entryList({QStringLiteral("*.txt")}, QDir::Files);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Catches what is written to standard error while it lives, through a pipe: a file would
// itself be cut by a file size limit.
class TStandardErrorCatcher {
public:
    TStandardErrorCatcher() {
        std::fflush(stderr);
        if (pipe(pipe_) == 0) {
            saved_ = dup(STDERR_FILENO);
            dup2(pipe_[1], STDERR_FILENO);
        }
    }
    ~TStandardErrorCatcher() { Text(); }
    // Everything written so far; ends the catching.
    std::string Text() {
        if (saved_ >= 0) {
            std::fflush(stderr);
            dup2(saved_, STDERR_FILENO);
            close(saved_);
            close(pipe_[1]);
            saved_ = -1;
            char chunk[4096];
            for (ssize_t got; (got = read(pipe_[0], chunk, sizeof chunk)) > 0;) {
                text_.append(chunk, static_cast<std::size_t>(got));
            }
            close(pipe_[0]);
        }
        return text_;
    }

private:
    int pipe_[2] = {-1, -1};
    int saved_ = -1;
    std::string text_;
};

// Runs `steps` inside the application's event loop, where the program's signal and session
// handlers end the session: the end quits that loop. Run outside of it, the end would leave Qt
// quitting, and every dialog the later tests open would close as soon as it opened.
void InApplicationLoop(const std::function<void()>& steps) {
    QTimer neverEnded;
    neverEnded.setSingleShot(true);
    QObject::connect(&neverEnded, &QTimer::timeout, [] {
        ADD_FAILURE() << "the session did not end";
        QCoreApplication::exit(1);
    });
    neverEnded.start(10000);
    QTimer::singleShot(0, qApp, steps);
    QCoreApplication::exec();
}

// The main window with a journal, after one calculation that is on the disk.
class JournalledWindow : public MainWindow {
protected:
    void SetUp() override {
        MainWindow::SetUp();
        ASSERT_TRUE(journals.isValid());
        journal =
            std::make_unique<TRecoveryJournal>(journals.path().toStdString() + "/", LocalNow());
        form->SetRecoveryJournal(journal.get());
        Calculate(QStringLiteral("1+1"));
        ASSERT_TRUE(journal->Flush());
    }
    QByteArray Journal() const { return ReadFile(QString::fromStdString(journal->Path())); }

    QTemporaryDir journals;
    std::unique_ptr<TRecoveryJournal> journal;
};

} // namespace

TEST_F(MainWindow, TheEndOfTheSessionClosesAnOpenDialogAndSaves) {
    Calculate(QStringLiteral("1+1"));
    QMessageBox waiting(QMessageBox::Question, QStringLiteral("Frage..?"), QStringLiteral("?"),
                        QMessageBox::Ok, form.get());
    InApplicationLoop([this, &waiting] {
        QTimer::singleShot(50, form.get(), [this] { form->EndSession(); });
        waiting.exec();
    });
    EXPECT_FALSE(waiting.isVisible());
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(SessionLogs(dataHome).size(), 1);
    EXPECT_TRUE(QFile::exists(dataHome.path() + QStringLiteral("/ZephCalc/Einstellungen/prg.def")));
}

TEST_F(MainWindow, AtTheEndOfTheSessionAFailedSaveGoesToStandardError) {
    Calculate(QStringLiteral("1+1"));
    TStandardErrorCatcher standardError;
    {
        // Room for the session log, not for the settings: a box would wait for nobody.
        const TFileSizeLimit quota(64);
        InApplicationLoop([this] { form->EndSession(); });
    }
    EXPECT_THAT(standardError.Text(),
                HasSubstr("prg.def konnte nicht gespeichert werden: Die Datei ist zu groß"));
    EXPECT_EQ(SessionLogs(dataHome).size(), 1);
}

TEST_F(JournalledWindow, HoldsEveryLogLineUntilTheCloseWroteTheSessionLog) {
    EXPECT_EQ(Journal(), QByteArray(kLine) + "\r\n");
    form->close();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(journal->Path())));
    EXPECT_EQ(SessionLogs(dataHome).size(), 1);
}

TEST_F(JournalledWindow, OutlivesACloseThatCouldNotWriteTheSessionLog) {
    TStandardErrorCatcher standardError;
    {
        const TFileSizeLimit quota(8);
        InApplicationLoop([this] { form->EndSession(); });
    }
    EXPECT_TRUE(SessionLogs(dataHome).isEmpty());
    EXPECT_EQ(Journal(), QByteArray(kLine) + "\r\n");
}
