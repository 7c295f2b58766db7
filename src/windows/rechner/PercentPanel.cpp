/*
 * Builds the percent panel: a rate spin, a checkbox saying whether the percentage is included in
 * the amount, two result fields, a rounding notice button and a copy-all button, all at fixed
 * pixel places. The spin's delayed change and the checkbox both call the panel's OnChange hook.
 * The copy-all button calls OnCopyAll. ShowAmount fills both fields from PercentPanelTexts, using
 * the current amount, rate, checkbox and decimals. ShowPending and ShowAfterError overwrite the
 * captions until the next result.
 */
#include "windows/rechner/PercentPanel.h"

#include "base/qt/QtBase.h"
#include "base/qt/QtGermanTexts.h"
#include "controls/SpezialSpin.h"
#include "controls/ZULButton.h"
#include "controls/ZULCheckBox.h"
#include "controls/ZULLabel.h"
#include "core/ApplicationTitle.h"
#include "core/Panels.h"
#include "windows/rechner/Form_rechner_design.h"
#include "windows/rechner/PanelParts.h"

#include <QLabel>
#include <QMessageBox>

using namespace rechner_design;

TPercentPanel::TPercentPanel(QWidget* parent) : TAmountPanel(parent) {
    Label1 = NewText(this, "Prozent", QRect(2, 8, 46, 20), Qt::AlignRight);
    spin_przt = new TSpezialSpin(this);
    spin_przt->setGeometry(50, 5, 68, 20);
    spin_przt->SetNachkommaStellen(2);
    // The lowest rate the spin is set to take is 0.01.
    spin_przt->SetMinValue(0.01);
    // No upper bound.
    spin_przt->SetMaxValue(0);
    spin_przt->SetValueReal(19);
    spin_przt->SetChangeDelay(1000);
    ApplySpinDesign(spin_przt, clBtnFace);
    // The hook is looked up at each change rather than captured, so a hook set after construction
    // is still called, and an empty one does nothing.
    spin_przt->OnDelayedChange = [this](QObject*) {
        if (OnChange) {
            OnChange();
        }
    };
    Label2 = NewText(this, "% (", QRect(122, 8, 22, 20), Qt::AlignLeft);
    cb_include = new TZULCheckBox(this);
    cb_include->setGeometry(144, 8, 110, 20);
    cb_include->SetCaption("ist enthalten) =");
    cb_include->setToolTip(Hint("Die Prozente sind im \r\nBetrag enthalten (!)"));
    // This copies the handler built above, so it must stay after that assignment; otherwise the
    // checkbox would get an empty handler.
    cb_include->OnChange = spin_przt->OnDelayedChange;
    lbl_przt = NewResultLabel(this, QRect(256, 8, 120, 20));
    btn_PRZTInfo = NewButton(this, "info", QRect(380, 8, 20, 20));
    btn_PRZTInfo->OnClick = [this](QObject*) { btn_PRZTInfoClick(); };
    lbl_Vortext = NewText(this, "brutto =", QRect(144, 31, 108, 20), Qt::AlignRight);
    lbl_BRNE = NewResultLabel(this, QRect(256, 31, 120, 20));
    btn_AllClipBrd = NewButton(this, "liste", QRect(380, 31, 20, 20));
    btn_AllClipBrd->setToolTip(
        Hint("Kopiert alles (netto/Steuer/brutto)\r\nin die Zwischenablage"));
    // Same late lookup as OnChange: no hook set means the click does nothing.
    btn_AllClipBrd->OnClick = [this](QObject*) {
        if (OnCopyAll) {
            OnCopyAll();
        }
    };

    setAccessibleName(QStringLiteral("Prozentrechnung"));
    NameSpin(spin_przt, QStringLiteral("Prozentsatz"));
    cb_include->setAccessibleName(QStringLiteral("Prozente sind im Betrag enthalten"));
    lbl_przt->setAccessibleName(QStringLiteral("Anteil"));
    lbl_BRNE->setAccessibleName(QStringLiteral("brutto"));
    btn_PRZTInfo->setAccessibleName(QStringLiteral("Hinweis zur Rundung"));
    btn_AllClipBrd->setAccessibleName(QStringLiteral("Alles in die Zwischenablage kopieren"));
}

void TPercentPanel::ShowAmount() {
    // Recomputed from the live spin, checkbox and decimals each time, so a changed rate shows on
    // the next call without any stored state.
    const PercentTexts texts =
        PercentPanelTexts({Amount(), spin_przt->ValueReal(), cb_include->Checked(), Decimals()});
    lbl_przt->SetCaption(texts.PercentPart);
    lbl_Vortext->setText(ToQString(texts.AmountLead));
    // "netto" or "brutto", as the text before it says; set only when it changes, since every
    // calculation comes here and a reader is told of each new name.
    if (const QString lead = ToQString(texts.AmountLead).remove(QStringLiteral(" ="));
        lbl_BRNE->accessibleName() != lead) {
        lbl_BRNE->setAccessibleName(lead);
    }
    lbl_BRNE->SetCaption(texts.PercentAmount);
}

AnsiString TPercentPanel::Summary() const {
    // Besides the numeric rate, the spin's text as shown goes into the summary.
    return PercentSummaryText({Amount(), spin_przt->ValueReal(), cb_include->Checked(), Decimals()},
                              ToAnsi(spin_przt->ValueText()));
}

void TPercentPanel::ShowAfterError() {
    // Only the percentage field changes here; the amount field keeps its last caption.
    ShowOnTop([this] { lbl_przt->SetCaption(PercentPartAfterError); });
}

void TPercentPanel::ShowPending() {
    ShowOnTop([this] {
        // Both fields show "?" until a result arrives.
        lbl_przt->SetCaption("?");
        lbl_BRNE->SetCaption("?");
    });
}

double TPercentPanel::Rate() const {
    return spin_przt->ValueReal();
}

void TPercentPanel::SetRate(double rate) {
    spin_przt->SetValueReal(rate);
}

void TPercentPanel::btn_PRZTInfoClick() {
    QtGermanTexts::Load();
    // Parented to the panel's top window, so the box opens over it.
    QMessageBox box(QMessageBox::Warning, ToQString(ApplicationTitle),
                    Hint("Bitte die angezeigten Prozentergebnisse mit Bedacht verwenden, \r\nda "
                         "aufgrund der anzuzeigenden Nachkommastellen eine Auf- bzw.\r\nAbrundung "
                         "berücksichtigt ist."),
                    QMessageBox::Ok, window());
    box.exec();
}
