// The function buttons, pi, brackets, the memory and Clear.
#include "base/qt/QtBase.h"
#include "base/qt/QtGermanTexts.h"
#include "controls/ZULButton.h"
#include "controls/ZULSimpleComboBox.h"
#include "core/InputEdits.h"
#include "windows/rechner/Form_rechner.h"

#include <QInputDialog>
#include <QLineEdit>

namespace {

// Enables the window again however the dialog and the power end, a fault included.
class DisabledWhileAsking {
public:
    explicit DisabledWhileAsking(QWidget& window) : window_(window) { window_.setEnabled(false); }
    ~DisabledWhileAsking() { window_.setEnabled(true); }
    DisabledWhileAsking(const DisabledWhileAsking&) = delete;
    DisabledWhileAsking& operator=(const DisabledWhileAsking&) = delete;

private:
    QWidget& window_;
};

} // namespace

void TForm_rechner::RechenfunktionbyTag(QObject* Sender) {
    if (Sender == btn_xy) {
        PowerWithDialog();
        return;
    }
    using Operation = void (TZULEval::*)(const AnsiString&, EvalResult&);
    const struct {
        TZULButton* button;
        Operation operation;
        ResultKind kind;
    } functions[] = {
        {btn_square, &TZULEval::Square, rkSquare},
        {btn_wurzel, &TZULEval::SquareRoot, rkSqrt},
        {btn_1durchX, &TZULEval::Reciprocal, rkReciprocal},
        {btn_sin, &TZULEval::Sine, rkSin},
        {btn_cos, &TZULEval::Cosine, rkCos},
        {btn_tangens, &TZULEval::Tangent, rkTan},
        {btn_arctan, &TZULEval::ArcTangent, rkArcTan},
    };
    for (const auto& f : functions) {
        if (Sender != f.button) {
            continue;
        }
        StoredExpression.clear();
        const AnsiString text = CleanInput(InputText());
        EvalResult result;
        if (RunCalculation([&] { (ZULEval1.*f.operation)(text, result); })) {
            LastResult = result;
            HandleResult(text, LastResult, 0, f.kind);
        }
        return;
    }
}

void TForm_rechner::PowerWithDialog() {
    const AnsiString text = CleanInput(InputText());
    Extended exponent = 0;
    {
        DisabledWhileAsking disabled(*this);
        // Without a parent, so the disabled window does not disable the question with it.
        QtGermanTexts::Load();
        QInputDialog question(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint);
        question.setWindowTitle(QStringLiteral("Frage..?"));
        question.setLabelText(QStringLiteral("Exponent"));
        question.setTextValue(QStringLiteral("1"));
        question.setOkButtonText(QStringLiteral("OK"));
        question.setCancelButtonText(QStringLiteral("Abbrechen"));
        // Cancelling leaves everything as it was: there is nothing to calculate.
        if (question.exec() != QDialog::Accepted) {
            return;
        }
        exponent = ExponentFromDialogText(ToAnsi(question.textValue()));
    }
    // The clipboard formula takes the exponent from the result's kind, so a recalculation
    // after x^y has nothing stored, as after the other functions.
    StoredExpression.clear();
    EvalResult result;
    if (RunCalculation([&] { ZULEval1.RaiseToPower(text, exponent, result); })) {
        LastResult = result;
        HandleResult(text, LastResult, exponent, rkPower);
    }
}

void TForm_rechner::btn_piClick() {
    QLineEdit* edit = Edit1->lineEdit();
    edit->deselect();
    const InputEdit change = InsertPi(InputText(), edit->cursorPosition());
    SetInputText(change.Text);
    SetCaret(change.Caret);
}

void TForm_rechner::btn_DoKlammerClick() {
    QLineEdit* edit = Edit1->lineEdit();
    const InputEdit change =
        edit->hasSelectedText()
            ? EncloseSelection(InputText(), edit->selectionStart(), edit->selectionLength())
            : AppendBrackets(InputText(), edit->cursorPosition());
    SetInputText(change.Text);
    SetCaret(change.Caret);
}

void TForm_rechner::btn_MPlusClick() {
    EvalResult result;
    if (!RunCalculation([&] { ZULEval1.Evaluate(CleanInput(InputText()), result); })) {
        return;
    }
    LastResult = result;
    HandleResult(InputText(), LastResult, 0, rkPlain);
    if (LastResult.Code == evOk) {
        MemoryText = InputText();
        btn_MR->setEnabled(true);
    }
}

void TForm_rechner::btn_MRClick() {
    if (MemoryText.empty()) {
        return;
    }
    const InputEdit change = InsertAtCaret(InputText(), InputCaret(), MemoryText);
    SetInputText(change.Text);
    SetCaret(change.Caret);
}

void TForm_rechner::btn_clearClick() {
    SetInputText(AnsiString());
    RefreshPercentAndFixed();
    Edit1->setFocus();
}
