#pragma once
// The percent panel below the button row: the amount split at a rate into the tax part and
// the net or gross amount. A click on a result copies it; the list button asks for the
// three-line summary.

#include "base/AnsiString.h"
#include "windows/common/PrivateMembers.h"
#include "windows/rechner/AmountPanel.h"

#include <functional>

class QLabel;
class TSpezialSpin;
class TZULButton;
class TZULCheckBox;
class TZULLabel;

// The panel's controls, by their design names; reached by tests through TPrivateMembers.
struct TPercentPanelControls {
    QLabel* Label1 = nullptr;
    TSpezialSpin* spin_przt = nullptr;
    QLabel* Label2 = nullptr;
    TZULCheckBox* cb_include = nullptr;
    TZULLabel* lbl_przt = nullptr;
    TZULButton* btn_PRZTInfo = nullptr;
    QLabel* lbl_Vortext = nullptr;
    TZULLabel* lbl_BRNE = nullptr;
    TZULButton* btn_AllClipBrd = nullptr;
};

class TPercentPanel : public TAmountPanel, private TPercentPanelControls {
    template <typename> friend class TPrivateMembers;

public:
    explicit TPercentPanel(QWidget* parent);

    // The three-line summary of the last amount, for the clipboard; throws as SetAmount, so
    // an amount the panel could not show reports the same fault.
    AnsiString Summary() const;
    // The tax part after a failed calculation.
    void ShowAfterError();
    // Every result while a picked history line waits to become the amount.
    void ShowPending();

    // The rate in percent, as stored with the settings.
    double Rate() const;
    void SetRate(double rate);

    // The rate or its inclusion changed; the owner sets the amount again.
    std::function<void()> OnChange;
    // The list button: the owner refreshes the panel and copies the summary.
    std::function<void()> OnCopyAll;

protected:
    // The split of the amount at the rate, rounded to the decimals.
    void ShowAmount() override;

private:
    void btn_PRZTInfoClick();
};
