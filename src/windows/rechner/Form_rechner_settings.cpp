// What the window keeps from one run to the next: read when it is first shown, written when
// it closes.
#include "base/qt/QtBase.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULButton.h"
#include "controls/ZULNoTXTEdit.h"
#include "controls/ZULSimpleComboBox.h"
#include "storage/HistoryFile.h"
#include "storage/RecoveryJournal.h"
#include "storage/SettingsLoad.h"
#include "storage/SettingsStore.h"
#include "storage/StorageFolders.h"
#include "windows/common/ScreenAreas.h"
#include "windows/rechner/FixedValuePanel.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/HistoryModel.h"
#include "windows/rechner/PercentPanel.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The right edge of the screen that holds the stored place, for the guard against a strip
// stored past it: the strip of a second monitor is measured against that monitor. Without a
// stored place, the primary screen's; `fallback` while Qt knows no screen.
int StoredPlaceScreenRight(const std::optional<TSettingsRead>& file, int fallback) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (file && file->ValuesRead >= SettingsValueNumber(&TSettingsValues::Color)) {
        const TSettingsValues& stored = file->Values;
        if (QScreen* holding =
                HoldingScreenOf({stored.Left, stored.Top, stored.Width, stored.Height})) {
            screen = holding;
        }
    }
    return screen != nullptr ? screen->geometry().x() + screen->geometry().width() : fallback;
}

} // namespace

TSettingsValues TForm_rechner::CurrentSettings() {
    TSettingsValues values;
    static_cast<TPreferences&>(values) = Preferences;
    values.Left = x();
    values.Top = y();
    values.Width = width();
    values.Height = height();
    values.BigWindow = BigWindow;
    values.Color = color_;
    values.InputFontSize = InputFontSize;
    values.DecimalPlaces = spin_nachkomma->Value();
    values.PercentRate = panel_Prozente->Rate();
    values.PercentPanel = btn_Percent->Down();
    values.FixedValue = Panel_Festwerte->FixedValue();
    values.FixedValueOperation = Panel_Festwerte->Operation();
    return values;
}

void TForm_rechner::ApplySettings(const TSettingsValues& values) {
    Preferences = values;
    BigWindow = values.BigWindow;
    SetColor(values.Color);
    setGeometry(values.Left, values.Top, values.Width, values.Height);
    InputFontSize = values.InputFontSize;
    spin_nachkomma->SetValue(values.DecimalPlaces);
    panel_Prozente->SetRate(static_cast<double>(values.PercentRate));
    btn_Percent->SetDown(values.PercentPanel);
    Panel_Festwerte->SetFixedValue(values.FixedValue);
    Panel_Festwerte->SetOperation(values.FixedValueOperation);
}

void TForm_rechner::LoadSettings() {
    SettingsLoaded = true;
    // A settings file that cannot be opened counts as a missing one: the window gets the
    // first start's values rather than the half-made state it was created with, which the
    // close would otherwise store for every later start. The file is kept aside then.
    const TStoredSettings stored = LoadSettingsFiles(GetStorageFolder(sfSettings));
    std::vector<EStorageError> failures;
    for (const std::optional<EStorageError>& failure :
         {stored.SettingsFailure, stored.HistoryFailure}) {
        if (failure) {
            failures.push_back(*failure);
        }
    }
    const TWindowFacts facts{StoredPlaceScreenRight(stored.Settings, width()), minimumWidth(),
                             Edit1->height()};
    ApplySettings(ResolveLoadedSettings(CurrentSettings(), stored.Settings, facts));
    for (const AnsiString& item : stored.History) {
        Edit1->addItem(ToQString(item));
    }
    Edit1->setCurrentIndex(-1);
    ApplyInputFont();
    SetMode(Mode());
    for (const EStorageError& failure : failures) {
        ReportReadFailure(failure);
    }
    if (journal_ != nullptr && journal_->StartFailure()) {
        ReportUnguardedRun(*journal_->StartFailure());
    }
}

void TForm_rechner::ReportUnguardedRun(const EStorageError& failure) {
    ShowErrorBox(QStringLiteral("Die Sicherungsdatei\n%1\nkonnte nicht angelegt werden%2.\n\n"
                                "Die Rechnungen dieses Programmlaufs sind bis auf Weiteres nicht "
                                "gesichert: Nach einem Absturz w\u00e4ren sie verloren. Bei jeder "
                                "Rechnung wird die Sicherung erneut versucht.")
                     .arg(QString::fromStdString(failure.Path()),
                          QString::fromStdString(failure.ReasonSuffix())),
                 false);
}

void TForm_rechner::ReportUnansweredCopy() {
    ShowErrorBox(QStringLiteral("Ein bereits laufender Rechner antwortet nicht.\n\n"
                                "Dieser Rechner l\u00e4uft daneben, mit eigenem "
                                "Rechenprotokoll. Einstellungen und Verlauf speichert der "
                                "Rechner, der zuletzt beendet wird."),
                 true);
}

void TForm_rechner::ReportReadFailure(const EStorageError& failure) {
    ShowErrorBox(QStringLiteral("Die Datei\n%1\nkonnte nicht gelesen werden%2.")
                     .arg(QString::fromStdString(failure.Path()),
                          QString::fromStdString(failure.ReasonSuffix())),
                 false);
}

void TForm_rechner::SaveSettings() {
    // Too little disk space writes nothing and is reported like any other failure: the user
    // learns that this run's settings and history were not kept.
    SaveSettingsFiles(GetStorageFolder(sfSettings), CurrentSettings(),
                      EncodeHistory(history_->Items()));
}
