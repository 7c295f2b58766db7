// Running a calculation and showing what the core made of its result: the input line, the
// history pair, the log line, the clipboard or the error panel.
#include "base/qt/QtBase.h"
#include "base/qt/QtGermanTexts.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULLabel.h"
#include "controls/ZULSimpleComboBox.h"
#include "core/ApplicationTitle.h"
#include "core/HandleResult.h"
#include "core/Panels.h"
#include "storage/RecoveryJournal.h"
#include "windows/common/LogWindow.h"
#include "windows/rechner/FixedValuePanel.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/HistoryModel.h"
#include "windows/rechner/PercentPanel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

AnsiString TForm_rechner::InputText() const {
    return ToAnsi(Edit1->currentText());
}

void TForm_rechner::SetInputText(const AnsiString& text) {
    Edit1->setEditText(ToQString(text));
}

int TForm_rechner::InputCaret() const {
    return Edit1->lineEdit()->cursorPosition();
}

void TForm_rechner::SelectInputText(int start, int length) {
    QLineEdit* edit = Edit1->lineEdit();
    if (length > 0) {
        edit->setSelection(start, length);
    } else {
        edit->deselect();
        edit->setCursorPosition(start);
    }
}

void TForm_rechner::EnterCalculation() {
    StoredExpression = CleanInput(InputText());
    Recalculate();
}

bool TForm_rechner::RunCalculation(const std::function<void()>& calculation) {
    // Every calculation of the window runs here: a floating-point fault never leaves an event
    // handler, whose clean-up (and Qt's) it would skip on its way out.
    try {
        calculation();
        return true;
    } catch (const EFloatError& fault) {
        // The calculation is abandoned; everything it would have changed stays as it was.
        ShowErrorBox(ToQString(fault.what()) + QLatin1Char('.'), false);
        return false;
    }
}

bool TForm_rechner::Calculate(const AnsiString& expression, Extended exponent, ResultKind kind,
                              const std::function<void(EvalResult&)>& evaluate) {
    // A fault leaves the previous result in place: the copy happens only once it succeeded.
    EvalResult result;
    if (!RunCalculation([&] { evaluate(result); })) {
        return false;
    }
    LastResult = result;
    HandleResult(expression, LastResult, exponent, kind);
    return true;
}

void TForm_rechner::ShowErrorBox(const QString& text, bool selectable) {
    QtGermanTexts::Load();
    QMessageBox box(QMessageBox::Critical, ToQString(ApplicationTitle), text, QMessageBox::Ok);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    if (selectable) {
        // The user may want a path elsewhere; Qt copies a message box's text with ctrl+c
        // only on Windows, so the text itself can be selected and copied.
        box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    box.exec();
}

void TForm_rechner::Recalculate() {
    Calculate(InputText(), 0, rkPlain,
              [this](EvalResult& result) { ZULEval1.Evaluate(StoredExpression, result); });
}

void TForm_rechner::spin_nachkommaDelayedChange() {
    Recalculate();
    RefreshPercentAndFixed();
}

void TForm_rechner::HandleResult(const AnsiString& expression, const EvalResult& result,
                                 Extended exponent, ResultKind kind) {
    ApplyOutcome(ResultOutcome(expression, result, exponent, kind, spin_nachkomma->Value(),
                               Preferences, InputText()));
}

void TForm_rechner::ApplyOutcome(const HandleResultOutcome& outcome) {
    if (!outcome.Success) {
        Panel_Error->setText(ToQString(outcome.ErrorMessage));
        SelectInputText(outcome.Selection.Start, outcome.Selection.Length);
        PlaceErrorPanel();
        Panel_Error->show();
        Panel_Error->raise();
        // A second error within the second moves the panel but keeps the first time-out.
        if (!Timer1->isActive()) {
            Timer1->start();
        }
        panel_Prozente->ShowAfterError();
        return;
    }
    history_->PutOnTop({outcome.HistoryExpression, outcome.HistoryResultLine});
    // The list's first item must not become the line's text.
    if (Edit1->currentIndex() != -1) {
        Edit1->setCurrentIndex(-1);
    }
    SetInputText(outcome.InputText);
    RefreshPercentAndFixed();
    SelectInputText(outcome.Selection.Start, outcome.Selection.Length);
    Form_PListe.InsertLogLine(outcome.LogLine);
    if (journal_ != nullptr) {
        journal_->Append(outcome.LogLine);
    }
    Panel_Error->hide();
    Timer1->stop();
    if (outcome.ClipboardText) {
        QGuiApplication::clipboard()->setText(ToQString(*outcome.ClipboardText));
    }
}

void TForm_rechner::Timer1Timer() {
    Timer1->stop();
    Panel_Error->hide();
}
