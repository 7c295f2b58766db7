#pragma once
// A panel below the button row that shows what it makes of the input line's amount. Every
// calculation hands the amount to both panels, shown or not; a hidden panel only keeps it
// and works it out when the window shows it, so a day of calculations with the panels closed
// costs nothing here.

#include "base/AnsiString.h"
#include "controls/ZULBevelPanel.h"

#include <functional>
#include <vector>

class TAmountPanel : public TZULBevelPanel {
public:
    using TZULBevelPanel::TZULBevelPanel;

    // Keeps the amount (a number text; one that is no number counts as 0) and the decimals,
    // and shows what the panel makes of them, or leaves that to CatchUp while the panel is
    // hidden. A result beyond the double range throws EFloatError and the panel keeps what it
    // showed.
    void SetAmount(const AnsiString& amount, int decimals);

    // Brings a panel that was hidden up to what it would show had it been shown all along;
    // the window calls it when it shows the panel. Does nothing while the panel is hidden.
    // Throws as SetAmount.
    void CatchUp();

protected:
    const AnsiString& Amount() const { return amount_; }
    int Decimals() const { return decimals_; }

    // Shows the kept amount; may throw EFloatError.
    virtual void ShowAmount() = 0;

    // Changes what the panel shows without a new amount (a failed calculation, a picked
    // history line): now, or while the panel is hidden, once it has caught up.
    void ShowOnTop(std::function<void()> change);

private:
    AnsiString amount_;
    int decimals_ = 14;
    bool amountShown_ = true;
    std::vector<std::function<void()>> changesOnTop_;
};
