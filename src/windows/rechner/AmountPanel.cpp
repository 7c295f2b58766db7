/*
 * Keeps the latest amount and decimals and shows them at once, or defers showing them while the
 * panel is hidden. ShowOnTop queues other changes made meanwhile, a new amount drops that queue,
 * and CatchUp shows the amount, then the queued changes, in order.
 */
#include "windows/rechner/AmountPanel.h"

void TAmountPanel::SetAmount(const AnsiString& amount, int decimals) {
    amount_ = amount;
    decimals_ = decimals;
    changesOnTop_.clear();
    amountShown_ = !isHidden();
    if (amountShown_) {
        ShowAmount();
    }
}

void TAmountPanel::CatchUp() {
    if (isHidden()) {
        return;
    }
    std::vector<std::function<void()>> changes;
    // The queue is taken before ShowAmount can throw, so a failed catch-up does not run it again.
    changes.swap(changesOnTop_);
    if (!amountShown_) {
        // A fault is reported once; the panel then keeps what it showed.
        amountShown_ = true;
        ShowAmount();
    }
    for (const std::function<void()>& change : changes) {
        change();
    }
}

void TAmountPanel::ShowOnTop(std::function<void()> change) {
    if (isHidden()) {
        changesOnTop_.push_back(std::move(change));
    } else {
        change();
    }
}
