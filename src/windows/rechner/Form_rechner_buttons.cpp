// The strip's buttons, one row each, and what the function buttons, pi, the brackets, the
// memory and Clear do.
#include "base/qt/QtBase.h"
#include "base/qt/QtGermanTexts.h"
#include "controls/ZULButton.h"
#include "controls/ZULSimpleComboBox.h"
#include "core/InputEdits.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/Form_rechner_design.h"
#include "windows/rechner/StripClient.h"

#include <QInputDialog>
#include <QLineEdit>
#include <algorithm>
#include <cstddef>

namespace {

// Enables the window again however the dialog and the power end, a fault included.
class DisabledWhileAsking {
public:
    // The window stays disabled for exactly the guard's lifetime, so an early return or an
    // exception out of the dialog block still enables it again.
    explicit DisabledWhileAsking(QWidget& window) : window_(window) { window_.setEnabled(false); }
    ~DisabledWhileAsking() { window_.setEnabled(true); }
    // Copying is deleted because a copy's destructor would enable the window while the original
    // still expects it disabled.
    DisabledWhileAsking(const DisabledWhileAsking&) = delete;
    DisabledWhileAsking& operator=(const DisabledWhileAsking&) = delete;

private:
    QWidget& window_;
};

// A row that leaves nothing out: a button, a picture, a hint, a name and exactly one of an
// operation and a handler.
template <typename Row> constexpr bool Complete(const Row& row) {
    // Comparing the two null tests with != is true only when exactly one of Operation and Handler
    // is set. Tag, the geometry and Kind are not checked.
    return row.Member != nullptr && row.Glyph != nullptr && row.Hint != nullptr &&
           row.ReaderName != nullptr && (row.Operation != nullptr) != (row.Handler != nullptr);
}

// Each pair of rows is compared once. For the 22 rows below, that is 22·21/2 = 231 comparisons at
// compile time. A member named twice would have its first button's pointer overwritten in
// CreateStripButtons, and RechenfunktionbyTag could no longer find that button.
template <typename Row, std::size_t N> constexpr bool EachButtonOnce(const Row (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t j = i + 1; j < N; ++j) {
            if (rows[i].Member == rows[j].Member) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Returns a view of a static constexpr table that lives for the whole program, so the span never
// dangles.
std::span<const TForm_rechner::TStripButton> TForm_rechner::StripButtons() {
    using C = TForm_rechnerControls;
    using F = TForm_rechner;
    using E = TZULEval;
    // Rows with this tag form the big window's row; first-row buttons carry tag 0.
    constexpr int kRow = rechner_design::kRowTag;
    // The first row, then the big window's row, in the order they are made.
    static constexpr TStripButton rows[] = {
        {&C::btn_info, "info", 394, 1, 20, 20, 0, nullptr, rkPlain, &F::btn_infoClick,
         "Programminfos und\r\nEinstellungen", "Programminfos und Einstellungen"},
        {&C::btn_fontbigger, "fontbigger", 414, 1, 20, 10, 0, nullptr, rkPlain,
         &F::btn_fontbiggerClick, "Vergrößert die Schrift", "Schrift vergrößern"},
        {&C::btn_fontsmaller, "fontsmaller", 414, 11, 20, 10, 0, nullptr, rkPlain,
         &F::btn_fontsmallerClick, "Verkleinert die Schrift", "Schrift verkleinern"},
        {&C::btn_MaxMin, "small", 434, 1, 20, 20, 0, nullptr, rkPlain, &F::btn_MaxMinClick,
         "Umschalten zwischen\r\ngroßem und kleinem Fenster",
         "Umschalten zwischen großem und kleinem Fenster"},
        {&C::btn_close, "close", 454, 1, 20, 20, 0, nullptr, rkPlain, &F::btn_closeClick,
         "Programm\r\nbeenden", "Programm beenden"},
        {&C::btn_square, "square", 11, 24, 26, 26, kRow, &E::Square, rkSquare, nullptr,
         "Berechnet ggf. die Eingabe und\r\nquadriert das Ergebnis.", "Quadrat"},
        {&C::btn_xy, "xy", 37, 24, 26, 26, kRow, nullptr, rkPlain, &F::PowerWithDialog,
         "Berechnet ggf. die Eingabe und\r\nund potenziert das Ergebnis ... oder "
         "...\r\nSie geben dies direkt ein über \"^\" (z.B. 12^2)",
         "Potenz"},
        {&C::btn_wurzel, "wurzel", 63, 24, 26, 26, kRow, &E::SquareRoot, rkSqrt, nullptr,
         "Berechnet ggf. die Eingabe und\r\nzieht die Wurzel des Ergebnisses.\r\nTASTE: <w>",
         "Wurzel"},
        {&C::btn_1durchX, "1durchx", 89, 24, 26, 26, kRow, &E::Reciprocal, rkReciprocal, nullptr,
         "Berechnet ggf. die Eingabe und\r\nteilt eins durch das Ergebnis (1/x)", "Kehrwert"},
        {&C::btn_pi, "pi", 115, 24, 26, 26, kRow, nullptr, rkPlain, &F::btn_piClick,
         "Fügt die Zahl PI in das Eingabefeld ein.\r\nTASTE: <p>", "Pi"},
        {&C::btn_DoKlammer, "klammer", 141, 24, 26, 26, kRow, nullptr, rkPlain,
         &F::btn_DoKlammerClick,
         "Fügt Klammern ein ( )\r\nMarkierter Text wird umschlossen\r\n<Taste F8>", "Klammern"},
        {&C::btn_sin, "sin", 172, 24, 26, 26, kRow, &E::Sine, rkSin, nullptr,
         "Berechnet ggf. die Eingabe und\r\nzeigt den Sinus des Ergebnisses an (in "
         "Altgrad DEG)",
         "Sinus"},
        {&C::btn_cos, "cos", 198, 24, 26, 26, kRow, &E::Cosine, rkCos, nullptr,
         "Berechnet ggf. die Eingabe und\r\nzeigt den Cosinus des Ergebnisses an (in "
         "Altgrad DEG)",
         "Cosinus"},
        {&C::btn_tangens, "tan", 224, 24, 26, 26, kRow, &E::Tangent, rkTan, nullptr,
         "Berechnet ggf. die Eingabe und\r\nzeigt den Tangens des Ergebnisses an "
         "(in Altgrad DEG)",
         "Tangens"},
        {&C::btn_arctan, "arctan", 250, 24, 26, 26, kRow, &E::ArcTangent, rkArcTan, nullptr,
         "Berechnet ggf. die Eingabe und\r\nzeigt den Arcustangens des Ergebnisses "
         "an (in Altgrad DEG)",
         "Arcustangens"},
        {&C::btn_MPlus, "mplus", 281, 24, 26, 26, kRow, nullptr, rkPlain, &F::btn_MPlusClick,
         "Merkt sich die Zahl\r\n<Taste M>", "Zahl merken"},
        {&C::btn_MR, "mr", 307, 24, 26, 26, kRow, nullptr, rkPlain, &F::btn_MRClick,
         "Fügt die gemerkte\r\nZahl wieder ein <Taste R>", "Gemerkte Zahl einfügen"},
        {&C::btn_clear, "clear", 333, 24, 26, 26, kRow, nullptr, rkPlain, &F::btn_clearClick,
         "Clear <Taste c>\r\nLöscht die Eingabezeile", "Eingabe löschen"},
        {&C::btn_Persitent, "liste", 365, 24, 26, 26, kRow, nullptr, rkPlain,
         &F::btn_PersitentClick,
         "Gesamtliste der aktuellen Berechnungen\r\n...oder öffnen gespeicherter "
         "Berechnungen",
         "Rechenprotokoll"},
        {&C::btn_Percent, "percent", 391, 24, 26, 26, kRow, nullptr, rkPlain, &F::btn_PercentClick,
         "Prozentrechnung", "Prozentrechnung"},
        {&C::btn_Festwert, "festwert", 417, 24, 26, 26, kRow, nullptr, rkPlain,
         &F::btn_FestwertClick, "Festwertoperation", "Festwertoperation"},
        {&C::btn_QIX, "qix", 448, 24, 26, 26, kRow, nullptr, rkPlain, &F::btn_QIXClick,
         "Startet das Programm QIX\r\n(quixwerk)", "QIX starten"},
    };
    // A row that breaks Complete or EachButtonOnce fails the build rather than producing a button
    // without a click or a hint.
    static_assert(std::ranges::all_of(rows, Complete<TStripButton>),
                  "a strip button lacks part of its row");
    static_assert(EachButtonOnce(rows), "a strip button has two rows");
    return rows;
}

// Meant to be called once per tag. A second call would make new buttons for the same members and
// add duplicate entries to tagged_.
void TForm_rechner::CreateStripButtons(int tag) {
    for (const TStripButton& row : StripButtons()) {
        if (row.Tag != tag) {
            continue;
        }
        TZULButton* button = rechner_design::NewButton(
            Client, row.Glyph, QRect(row.Left, row.Top, row.Width, row.Height));
        button->SetTag(row.Tag);
        // First-row buttons (tag 0) stay out of tagged_, so the mode switch never moves them.
        if (row.Tag != 0) {
            tagged_.emplace_back(button, row.Tag);
        }
        // Every operation button shares one click path, which finds its row again by the sender. A
        // handler row captures its member-function pointer by value.
        if (row.Operation != nullptr) {
            button->OnClick = [this](QObject* sender) { RechenfunktionbyTag(sender); };
        } else {
            button->OnClick = [this, handler = row.Handler](QObject*) { (this->*handler)(); };
        }
        // RechenfunktionbyTag matches the sender against these fields, so a button not stored here
        // would do nothing when clicked.
        this->*row.Member = button;
    }
}

// A linear search over the table. A sender with no operation row, or one that matches no button,
// returns without calculating.
void TForm_rechner::RechenfunktionbyTag(QObject* Sender) {
    for (const TStripButton& row : StripButtons()) {
        if (Sender != this->*row.Member || row.Operation == nullptr) {
            continue;
        }
        // As in PowerWithDialog, a function's result leaves nothing stored for a later
        // recalculation.
        StoredExpression.clear();
        const AnsiString text = CleanInput(InputText());
        // The exponent is 0 for every function except the power. The lambda borrows text and row,
        // which is valid because Calculate runs it before returning.
        Calculate(text, 0, row.Kind,
                  [&](EvalResult& result) { (ZULEval1.*row.Operation)(text, result); });
        return;
    }
}

// The input is read before the dialog, so the power applies to the line as it was when the button
// was clicked.
void TForm_rechner::PowerWithDialog() {
    const AnsiString text = CleanInput(InputText());
    Extended exponent = 0;
    {
        // The guard's block ends before Calculate, so the window is enabled again before the
        // result or an error box is shown.
        DisabledWhileAsking disabled(*this);
        // Without a parent, so the disabled window does not disable the question with it.
        QtGermanTexts::Load();
        // The stays-on-top hint keeps the question above the always-on-top strip.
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
        // This line lies inside the guard's block, so a fault while converting the text still
        // enables the window again.
        exponent = ExponentFromDialogText(ToAnsi(question.textValue()));
    }
    // The clipboard formula takes the exponent from the result's kind, so a recalculation
    // after x^y has nothing stored, as after the other functions.
    StoredExpression.clear();
    Calculate(text, exponent, rkPower,
              [&](EvalResult& result) { ZULEval1.RaiseToPower(text, exponent, result); });
}

// Only the caret position is passed to InsertPi, so any selection is dropped rather than replaced.
void TForm_rechner::btn_piClick() {
    QLineEdit* edit = Edit1->lineEdit();
    edit->deselect();
    const InputEdit change = InsertPi(InputText(), edit->cursorPosition());
    SetInputText(change.Text);
    SetCaret(change.Caret);
}

void TForm_rechner::btn_DoKlammerClick() {
    QLineEdit* edit = Edit1->lineEdit();
    // With a selection, the brackets enclose it; without one, the caret position decides where
    // they go.
    const InputEdit change =
        edit->hasSelectedText()
            ? EncloseSelection(InputText(), edit->selectionStart(), edit->selectionLength())
            : AppendBrackets(InputText(), edit->cursorPosition());
    SetInputText(change.Text);
    SetCaret(change.Caret);
}

// The raw line is passed as the expression, while the engine evaluates its cleaned form. A fault
// returns false and leaves the memory and MR untouched.
void TForm_rechner::btn_MPlusClick() {
    if (!Calculate(InputText(), 0, rkPlain, [this](EvalResult& result) {
            ZULEval1.Evaluate(CleanInput(InputText()), result);
        })) {
        return;
    }
    // Only a successful result is kept. By now HandleResult has rewritten the input line, so the
    // memory holds the line as shown after the calculation, not what was typed.
    if (LastResult.Code == evOk) {
        MemoryText = InputText();
        btn_MR->setEnabled(true);
    }
}

void TForm_rechner::btn_MRClick() {
    // With nothing stored, the line and the caret stay as they are.
    if (MemoryText.empty()) {
        return;
    }
    const InputEdit change = InsertAtCaret(InputText(), InputCaret(), MemoryText);
    SetInputText(change.Text);
    SetCaret(change.Caret);
}

void TForm_rechner::btn_closeClick() {
    // The close runs closeEvent, which saves once and quits the application.
    close();
}

void TForm_rechner::btn_clearClick() {
    SetInputText(AnsiString());
    // The panels are refreshed so they no longer show values for the input that was just cleared.
    // Focus returns to the line for the next entry.
    RefreshPercentAndFixed();
    Edit1->setFocus();
}
