// What the info window's buttons and check boxes do beyond the preferences it hands back:
// the single-instance switch, the frame colour, the desktop launcher and the printout.
#include "DesktopShortcut.h"
#include "Form_IH.h"
#include "base/qt/QtBase.h"
#include "base/qt/QtGermanTexts.h"
#include "controls/ZULCheckBox.h"
#include "core/ApplicationTitle.h"
#include "storage/StartSwitch.h"
#include "storage/StorageFiles.h"
#include "storage/StorageFolders.h"
#include "windows/infohelp/HelpPrinter.h"

#include <QColorDialog>
#include <QMessageBox>

namespace {

// The settings folder that holds "start.ini"; throws when there is none to be had.
std::string SettingsFolderFor(const char* fileName) {
    // An empty folder means there is none; throwing turns that into an EStorageError, so each
    // caller's one catch covers a missing folder as well as a failing read or write, with
    // `fileName` named in the message.
    const std::string folder = GetStorageFolder(sfSettings);
    if (folder.empty()) {
        throw EStorageError(fileName, "Der Einstellungsordner ist nicht verfügbar");
    }
    return folder;
}

} // namespace

void TForm_IH::FormShow() {
    // SetPreferences sets the boxes without running their change handlers, so the rule of
    // cb_permaCopyChange (formula copying only while copying is on) is applied here once when the
    // window opens.
    cb_CopyWithF->setEnabled(cb_permaCopy->Checked());
    // The single-instance switch is not part of TPreferences: it is read from "start.ini" each
    // time the window opens, and shows unchecked after the user has been told of a failure.
    try {
        cb_SingleInst->SetChecked(
            SingleInstanceWanted(ReadStartSwitch(SettingsFolderFor(kStartSwitchFileName))));
    } catch (const EStorageError& error) {
        cb_SingleInst->SetChecked(false);
        ShowFileError(error);
    }
}

void TForm_IH::cb_permaCopyChange() {
    const bool copying = cb_permaCopy->Checked();
    cb_CopyWithF->setEnabled(copying);
    // Clearing the tick as well as disabling the box keeps Preferences() from handing back a
    // formula copy while copying to the clipboard is off.
    if (!copying) {
        cb_CopyWithF->SetChecked(false);
    }
}

void TForm_IH::cb_SingleInstChange() {
    try {
        // Written at once on every change rather than when the window closes; on a failure the
        // user is told and the box keeps the state just chosen.
        WriteStartSwitch(SettingsFolderFor(kStartSwitchFileName), cb_SingleInst->Checked());
    } catch (const EStorageError& error) {
        ShowFileError(error);
    }
}

void TForm_IH::btn_selColClick() {
    // Starts from black rather than the current frame colour.
    QtGermanTexts::Load();
    QColorDialog dialog(Qt::black, this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const QColor chosen = dialog.selectedColor();
    // A cancelled dialog has already returned. QColor's channels run from 0 to 255, so narrowing
    // them to std::uint8_t loses nothing; with no handler set the chosen colour is dropped.
    if (OnFrameColourChosen) {
        OnFrameColourChosen(RGBColor(static_cast<std::uint8_t>(chosen.red()),
                                     static_cast<std::uint8_t>(chosen.green()),
                                     static_cast<std::uint8_t>(chosen.blue())));
    }
}

void TForm_IH::btn_okClick() {
    accept();
}

void TForm_IH::btn_lnkClick() {
    // CreateDesktopShortcut reports a failure only as false, so the message cannot give a reason.
    if (!CreateDesktopShortcut()) {
        ShowMessage(QStringLiteral("Verknüpfung konnte nicht angelegt werden !"));
    }
}

// The module is loaded lazily; a failed load leaves printer_ null, so the next print or Printer()
// call tries again and tells the user again.
THelpPrinter* TForm_IH::HelpPrinter() {
    if (printer_ == nullptr) {
        QString failure;
        printer_ = LoadHelpPrinter(failure);
        if (printer_ == nullptr) {
            ShowMessage(QStringLiteral("Das Drucken ist nicht m\u00f6glich, das Druckmodul "
                                       "fehlt oder ist besch\u00e4digt:\n%1")
                            .arg(failure));
        }
    }
    return printer_.get();
}

QPrinter* TForm_IH::Printer() {
    THelpPrinter* printer = HelpPrinter();
    return printer != nullptr ? &printer->Printer() : nullptr;
}

void TForm_IH::btn_PrintClick() {
    QtGermanTexts::Load();
    THelpPrinter* printer = HelpPrinter();
    // The text is split on the same character CreateHelpArea joined the help lines with, so the
    // printout gets them line by line. Printed and Cancelled show nothing.
    if (printer != nullptr &&
        printer->AskAndPrint(this, Memo1->toPlainText().split(QLatin1Char('\n'))) ==
            THelpPrinter::TResult::PrinterFailed) {
        ShowMessage(QStringLiteral("Der Drucker konnte nicht angesprochen werden."));
    }
}

void TForm_IH::ShowMessage(const QString& text) {
    QtGermanTexts::Load();
    QMessageBox::warning(this, ToQString(ApplicationTitle), text);
}

void TForm_IH::ShowFileError(const EStorageError& error) {
    // With path "/x/start.ini" and reason "R" the message ends in "/x/start.ini" and "(R)." on two
    // lines; with no reason it ends in "/x/start.ini.".
    ShowMessage(error.Reason().empty()
                    ? QStringLiteral("Fehler beim Zugriff auf die Datei\n%1.")
                          .arg(QString::fromStdString(error.Path()))
                    : QStringLiteral("Fehler beim Zugriff auf die Datei\n%1\n(%2).")
                          .arg(QString::fromStdString(error.Path()),
                               QString::fromStdString(error.Reason())));
}
