// The log window's file side: opening a saved log and showing the lists folder.
#include "base/qt/QtGermanTexts.h"
#include "controls/ZULButton.h"
#include "storage/CalculationLogFile.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"
#include "windows/perslist/Form_PListe.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

QString OpenTitle() {
    return QStringLiteral("Textdatei öffnen");
}

// The lists folder as a Qt path; empty when it is not available.
QString ListsFolder() {
    // decodeName turns the folder's local 8-bit bytes into a QString, and an empty folder string
    // stays empty.
    return QFile::decodeName(GetStorageFolder(sfLists).c_str());
}

// Maps a failed check to the German message shown to the user. Text, the only accepted result,
// maps to an empty string, which OpenSavedLog reads as no problem. The byte limit is shown in
// whole MiB, rounded down by the integer division.
QString RefusalReason(TLogFileCheck check) {
    switch (check) {
    case TLogFileCheck::TooLarge:
        return QStringLiteral("Die Datei ist größer als %1 MiB und wird deshalb nicht geladen.")
            .arg(kCalculationLogMaxBytes / (1024 * 1024));
    case TLogFileCheck::NotText:
        return QStringLiteral("Die Datei enthält Null-Bytes und ist daher keine Textdatei.");
    case TLogFileCheck::LineTooLong:
        return QStringLiteral("Die Datei enthält eine Zeile mit mehr als %1 Zeichen und wird "
                              "deshalb nicht geladen.")
            .arg(kCalculationLogMaxLineLength);
    case TLogFileCheck::Text:
        break;
    }
    return QString();
}

} // namespace

void TForm_PListe::btn_openClick(QObject*) {
    // An empty path means the dialog was cancelled or nothing was chosen, and nothing is loaded
    // then.
    const QString path = ChooseSavedLog();
    if (!path.isEmpty()) {
        OpenSavedLog(path);
    }
    // The button only shows that the dialog is open.
    btn_open->SetDown(false);
}

// The dialog starts in the lists folder, or where Qt chooses when that is empty, and accepts
// exactly one existing file. It returns an empty string on cancel or when no file is selected.
QString TForm_PListe::ChooseSavedLog() {
    QtGermanTexts::Load();
    QFileDialog dialog(this, OpenTitle(), ListsFolder(), QStringLiteral("Text-Dateien (*.txt)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

// Loading and checking come before any change: a storage error or a failed check only shows a
// warning. On success, the native-separator path becomes the caption, and SetLogLines replaces the
// whole log, either in the line stack or in the open editor.
bool TForm_PListe::OpenSavedLog(const QString& path) {
    TLoadedCalculationLog loaded;
    QString problem;
    try {
        // The path goes to storage as local 8-bit bytes, the counterpart of decodeName above.
        loaded = LoadCalculationLog(QFile::encodeName(path).toStdString());
        problem = RefusalReason(loaded.Check);
    } catch (const EStorageError& error) {
        // A storage error without a reason falls back to a general message that the file is not
        // readable.
        problem = error.Reason().empty() ? QStringLiteral("Die Datei ist nicht lesbar.")
                                         : QString::fromStdString(error.Reason());
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (!problem.isEmpty()) {
        ShowProblem(OpenTitle(),
                    QStringLiteral("Die Datei\n%1\nwurde nicht geöffnet:\n%2").arg(shown, problem));
        return false;
    }
    setWindowTitle(shown);
    SetLogLines(loaded.Lines);
    return true;
}

// An unavailable lists folder is reported instead of opened. If the desktop service cannot open
// the folder, the message shows the folder's native path.
void TForm_PListe::btn_explorerClick(QObject*) {
    const QString folder = ListsFolder();
    const QString title = QStringLiteral("Ablageverzeichnis");
    if (folder.isEmpty()) {
        ShowProblem(title, QStringLiteral("Das Ablageverzeichnis ist nicht verfügbar."));
        return;
    }
    // The folder goes to the desktop as a file address, never through a shell command line.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder))) {
        ShowProblem(title, QStringLiteral("Das Ablageverzeichnis\n%1\nkonnte nicht im "
                                          "Dateimanager geöffnet werden.")
                               .arg(QDir::toNativeSeparators(folder)));
    }
}

// QMessageBox::warning is modal and parented to the log window. The German Qt texts are loaded
// first, as they are before the file dialog.
void TForm_PListe::ShowProblem(const QString& title, const QString& text) {
    QtGermanTexts::Load();
    QMessageBox::warning(this, title, text);
}
