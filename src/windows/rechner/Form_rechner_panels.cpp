// The percent panel (net, tax and gross at a rate) and the fixed-value panel (the result
// combined with a fixed number), which follow every calculation.
#include "base/qt/QtBase.h"
#include "controls/SpezialSpin.h"
#include "windows/rechner/FixedValuePanel.h"
#include "windows/rechner/Form_rechner.h"
#include "windows/rechner/Form_rechner_design.h"
#include "windows/rechner/PercentPanel.h"
#include "windows/rechner/StripClient.h"

#include <QClipboard>
#include <QGuiApplication>

// Both panels start hidden. SetMode shows them by the layout and moves them to its panel top by
// their kPanelTag.
void TForm_rechner::CreatePanels() {
    panel_Prozente = new TPercentPanel(Client);
    panel_Prozente->setGeometry(11, 54, 407, 62);
    panel_Prozente->OnChange = [this] { spin_prztDelayedChange(); };
    panel_Prozente->OnCopyAll = [this] { btn_AllClipBrdClick(); };
    Panel_Festwerte = new TFixedValuePanel(Client);
    Panel_Festwerte->setGeometry(11, 133, 432, 32);
    Panel_Festwerte->OnChange = [this] { RefreshPercentAndFixed(); };
    for (TZULBevelPanel* panel : {static_cast<TZULBevelPanel*>(panel_Prozente),
                                  static_cast<TZULBevelPanel*>(Panel_Festwerte)}) {
        panel->SetOuterBorders(TBPBorders{bp_top});
        panel->hide();
        tagged_.emplace_back(panel, rechner_design::kPanelTag);
    }
}

void TForm_rechner::RefreshPercentAndFixed() {
    const AnsiString amount = InputText();
    const int decimals = spin_nachkomma->Value();
    // Both panels get the same input text and decimal count, read once before the calculation
    // runs.
    RunCalculation([&] {
        panel_Prozente->SetAmount(amount, decimals);
        Panel_Festwerte->SetAmount(amount, decimals);
    });
}

void TForm_rechner::spin_prztDelayedChange() {
    RefreshPercentAndFixed();
}

void TForm_rechner::btn_AllClipBrdClick() {
    // The panels are refreshed first, so the summary matches the current input. The clipboard is
    // written only when RunCalculation reports success; otherwise it keeps its old text.
    RefreshPercentAndFixed();
    AnsiString summary;
    if (RunCalculation([&] { summary = panel_Prozente->Summary(); })) {
        QGuiApplication::clipboard()->setText(ToQString(summary));
    }
}
