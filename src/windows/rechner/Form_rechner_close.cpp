// The end of a run, however it comes: the close, a signal, the end of the session or of the
// display; what is saved then and how a failed save is reported.
#include "storage/CalculationLogFile.h"
#include "storage/RecoveryJournal.h"
#include "storage/SessionLogName.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"
#include "windows/common/LogWindow.h"
#include "windows/rechner/Form_rechner.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <utility>

void TForm_rechner::closeEvent(QCloseEvent* event) {
    CloseModalDialogs();
    SaveAtClose();
    Timer2->stop();
    event->accept();
    // The log window does not keep the program alive once the strip is closed.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TForm_rechner::SaveAtClose() {
    // However many ways the end arrives by (the close, a signal, the session's end, the end
    // of the display), the files are written once.
    if (savedAtClose_) {
        return;
    }
    savedAtClose_ = true;
    // Both files are attempted, each failure is reported, and the program ends anyway.
    const std::vector<AnsiString> lines = Form_PListe.LogLines();
    bool logKept = true;
    if (!lines.empty()) {
        const std::string folder = GetStorageFolder(sfLists);
        // Until the session log is on the disk, the journal is what keeps the day's
        // calculations: the next start makes it the session log. It goes with the log's
        // save, so that no crash between the two leaves the run for a second log.
        logKept = ReportingSaveFailure([&] {
            if (journal_ != nullptr) {
                journal_->SaveSessionLogAndRetire(folder, LocalNow(), lines);
            } else {
                SaveSessionLog(folder, LocalNow(), lines);
            }
        });
    }
    if (logKept && journal_ != nullptr) {
        journal_->Discard();
    }
    // Before they were loaded, the settings are the window's creation state, not the user's.
    if (SettingsLoaded) {
        ReportingSaveFailure([this] { SaveSettings(); });
    }
}

void TForm_rechner::SetRecoveryJournal(TRecoveryJournal* journal) {
    journal_ = journal;
}

void TForm_rechner::EndSession() {
    unattended_ = true;
    CloseModalDialogs();
    close();
    // Also leaves the event loops of dialogs that are still unwinding.
    QCoreApplication::exit(0);
}

void TForm_rechner::SaveUnattended() {
    unattended_ = true;
    SaveAtClose();
}

void TForm_rechner::CommitSessionData() {
    // The session may go on after this, so the session log is not written yet: the journal,
    // now on the disk, becomes it if the program is ended without a word.
    const bool wasUnattended = std::exchange(unattended_, true);
    if (journal_ != nullptr) {
        journal_->Flush();
    }
    ReportingSaveFailure([this] { SaveSettings(); });
    unattended_ = wasUnattended;
}

void TForm_rechner::CloseModalDialogs() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || !window->isModal()) {
            continue;
        }
        if (auto* dialog = qobject_cast<QDialog*>(window)) {
            dialog->reject();
        } else {
            window->close();
        }
    }
}

bool TForm_rechner::ReportingSaveFailure(const std::function<void()>& save) {
    try {
        save();
        return true;
    } catch (const EStorageError& error) {
        const QString path = QString::fromStdString(error.Path());
        QString text = QStringLiteral("Die Datei\n%1\nkonnte nicht gespeichert werden%2")
                           .arg(path, QString::fromStdString(error.ReasonSuffix()));
        // A failed save leaves an earlier file as it was; a new file (a session log) had none.
        if (QFileInfo(path).isFile()) {
            text += QStringLiteral("\n\nDie bisherige Datei bleibt unverändert.");
        }
        if (unattended_) {
            // Nobody is there to confirm a box: the report goes where the session keeps its
            // programs' output.
            std::fprintf(stderr, "zephcalc: %s\n",
                         qPrintable(text.replace(QStringLiteral("\n\n"), QStringLiteral(" "))
                                        .replace(QLatin1Char('\n'), QLatin1Char(' '))));
            std::fflush(stderr);
            return false;
        }
        ShowErrorBox(text, true);
        return false;
    }
}
