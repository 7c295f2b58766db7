// The percent panel (net, tax and gross at a rate) and the fixed-value panel (the result
// combined with a fixed number), which follow every calculation.
#include "base/qt/QtBase.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULBevelPanel.h"
#include "controls/ZULButton.h"
#include "controls/ZULCanvas.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULLabel.h"
#include "controls/ZULNoTXTEdit.h"
#include "controls/ZULSimpleComboBox.h"
#include "controls/ZULSimpleShape.h"
#include "core/ApplicationTitle.h"
#include "core/Panels.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/Form_rechner_design.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>

namespace {

using rechner_design::Hint;

// Red 191, green 216, blue 255.
constexpr TColor kFixedRowSelected = 16767167;
const char* const kCopyHint = "in die Zwischenablage\r\nkopieren";

QLabel* NewText(QWidget* parent, const char* text, const QRect& place, Qt::Alignment align) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

TZULLabel* NewResultLabel(QWidget* parent, const QRect& place) {
    // A framed field on the button face with the value right-aligned in bold blue.
    auto* label = new TZULLabel(parent);
    label->setGeometry(place);
    label->SetLabelLayout(lyrighttop);
    label->SetLabelBevel(bfsingle);
    label->SetColor(clBtnFace);
    QFont font(QStringLiteral("Tahoma"), 8);
    font.setBold(true);
    label->SetFont(font);
    label->SetFontColor(clBlue);
    label->SetCaption("0,00");
    label->setToolTip(Hint(kCopyHint));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void CopyCaption(const TZULLabel* label) {
    QGuiApplication::clipboard()->setText(ToQString(label->Caption()));
}

} // namespace

void TForm_rechner::CreatePanelControls() {
    QWidget* p = panel_Prozente;
    Label1 = NewText(p, "Prozent", QRect(2, 8, 46, 20), Qt::AlignRight);
    spin_przt = new TSpezialSpin(p);
    spin_przt->setGeometry(50, 5, 68, 20);
    spin_przt->SetNachkommaStellen(2);
    spin_przt->SetMinValue(0.01);
    // No upper bound.
    spin_przt->SetMaxValue(0);
    spin_przt->SetValueReal(19);
    spin_przt->SetChangeDelay(1000);
    ApplySpinDesign(spin_przt, clBtnFace);
    spin_przt->OnDelayedChange = [this](QObject*) { spin_prztDelayedChange(); };
    Label2 = NewText(p, "% (", QRect(122, 8, 22, 20), Qt::AlignLeft);
    cb_include = new TZULCheckBox(p);
    cb_include->setGeometry(144, 8, 110, 20);
    cb_include->SetCaption("ist enthalten) =");
    cb_include->setToolTip(Hint("Die Prozente sind im \r\nBetrag enthalten (!)"));
    cb_include->OnChange = [this](QObject*) { spin_prztDelayedChange(); };
    lbl_przt = NewResultLabel(p, QRect(256, 8, 120, 20));
    lbl_przt->OnClick = [this](QObject*) { CopyCaption(lbl_przt); };
    btn_PRZTInfo = NewButton(p, "info", 380, 8, 20, 20, 0);
    btn_PRZTInfo->OnClick = [this](QObject*) { btn_PRZTInfoClick(); };
    lbl_Vortext = NewText(p, "brutto =", QRect(144, 31, 108, 20), Qt::AlignRight);
    lbl_BRNE = NewResultLabel(p, QRect(256, 31, 120, 20));
    lbl_BRNE->OnClick = [this](QObject*) { CopyCaption(lbl_BRNE); };
    btn_AllClipBrd = NewButton(p, "liste", 380, 31, 20, 20, 0);
    btn_AllClipBrd->setToolTip(
        Hint("Kopiert alles (netto/Steuer/brutto)\r\nin die Zwischenablage"));
    btn_AllClipBrd->OnClick = [this](QObject*) { btn_AllClipBrdClick(); };

    QWidget* f = Panel_Festwerte;
    Label3 = NewText(f, "Ergebnis", QRect(2, 6, 54, 20), Qt::AlignRight);
    QPalette blue = Label3->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    Label3->setPalette(blue);
    combo_FWReop = new TZULSimpleComboBox(f);
    combo_FWReop->setGeometry(55, 6, 50, 20);
    combo_FWReop->SetStyle(csOwnerDrawFixed);
    combo_FWReop->SetItemHeight(14);
    combo_FWReop->SetFrameColor(clBlue);
    combo_FWReop->addItems(
        {QStringLiteral("(+) addieren mit"), QStringLiteral("(-) subtrahieren mit"),
         QStringLiteral("(×) multiplizieren mit"), QStringLiteral("(÷) dividieren mit")});
    combo_FWReop->OnClick = [this](QObject*) { RefreshPercentAndFixed(); };
    combo_FWReop->OnDrawItem = [this](TZULSimpleComboBox*, int index, const QRect& rect,
                                      unsigned state, QPainter& canvas) {
        combo_FWReopDrawItem(index, rect, state, canvas);
    };
    ZULLines6 = new TZULSimpleShape(f);
    ZULLines6->setGeometry(107, 6, 123, 20);
    ZULLines6->SetBackgroundColor(clWindow);
    ZULLines6->SetBorderColor(clGray);
    ZULLines6->SetBorders({ssb_left, ssb_top, ssb_right, ssb_bottom});
    edit_FesterWert = new TZULNoTXTEdit(f);
    edit_FesterWert->setGeometry(109, 9, 119, 16);
    edit_FesterWert->setFrame(false);
    edit_FesterWert->SetTextAlign(tne_center);
    edit_FesterWert->SetNoTextCaption(QStringLiteral("Fester Wert"));
    Label4 = NewText(f, "=", QRect(246, 6, 14, 20), Qt::AlignCenter);
    lbl_FWPlusMinus = NewResultLabel(f, QRect(262, 6, 166, 20));
    lbl_FWPlusMinus->SetCaption("");
    lbl_FWPlusMinus->OnClick = [this](QObject*) { CopyCaption(lbl_FWPlusMinus); };
}

PanelInputs TForm_rechner::CurrentPanelInputs() {
    PanelInputs inputs;
    inputs.InputLineText = InputText();
    inputs.Rate = spin_przt->ValueReal();
    inputs.RateIncluded = cb_include->Checked();
    inputs.FixedValueText = ToAnsi(edit_FesterWert->text());
    inputs.FixedOperationIndex = combo_FWReop->currentIndex();
    inputs.Decimals = spin_nachkomma->Value();
    return inputs;
}

void TForm_rechner::RefreshPercentAndFixed() {
    PanelTexts texts;
    if (!RunCalculation([&] { texts = ::RefreshPercentAndFixed(CurrentPanelInputs()); })) {
        return;
    }
    lbl_przt->SetCaption(texts.PercentPart);
    lbl_Vortext->setText(ToQString(texts.AmountLead));
    lbl_BRNE->SetCaption(texts.PercentAmount);
    lbl_FWPlusMinus->SetCaption(texts.FixedOutcome);
    const QString fixedValue = ToQString(texts.FixedValue);
    if (edit_FesterWert->text() != fixedValue) {
        edit_FesterWert->setText(fixedValue);
    }
}

void TForm_rechner::spin_prztDelayedChange() {
    RefreshPercentAndFixed();
}

void TForm_rechner::btn_PRZTInfoClick() {
    QMessageBox box(QMessageBox::Warning, ToQString(ApplicationTitle),
                    Hint("Bitte die angezeigten Prozentergebnisse mit Bedacht verwenden, \r\nda "
                         "aufgrund der anzuzeigenden Nachkommastellen eine Auf- bzw.\r\nAbrundung "
                         "berücksichtigt ist."),
                    QMessageBox::Ok, this);
    box.exec();
}

void TForm_rechner::btn_AllClipBrdClick() {
    RefreshPercentAndFixed();
    AnsiString summary;
    if (RunCalculation([&] {
            summary = PercentSummaryText(CurrentPanelInputs(), ToAnsi(spin_przt->ValueText()));
        })) {
        QGuiApplication::clipboard()->setText(ToQString(summary));
    }
}

void TForm_rechner::combo_FWReopDrawItem(int index, const QRect& rect, unsigned state,
                                         QPainter& canvas) {
    static const char* const faces[] = {"  +", "  -", "  \xD7", "  \xF7"};
    QFont font = combo_FWReop->font();
    QString text;
    TColor colour = clBlack;
    if ((state & odComboBoxEdit) != 0) {
        text = index >= 0 && index < 4 ? ToQString(faces[index]) : QString();
        font.setBold(true);
        colour = clBlue;
        canvas.fillRect(rect, Qt::white);
    } else {
        text = combo_FWReop->itemText(index);
        canvas.fillRect(rect, ToQColor((state & odSelected) != 0 ? kFixedRowSelected : clWhite));
    }
    canvas.setFont(font);
    ZULCanvas::TextOut(canvas, rect.left() + 2, rect.top(), text, colour);
    if ((state & odFocused) != 0) {
        ZULCanvas::FocusRect(canvas, rect);
    }
}
