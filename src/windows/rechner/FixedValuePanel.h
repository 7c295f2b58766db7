#pragma once
// The fixed-value panel below the button row: the amount added to, subtracted from,
// multiplied or divided by a fixed number the user keeps. A click on the outcome copies it.

#include "base/AnsiString.h"
#include "windows/common/PrivateMembers.h"
#include "windows/rechner/AmountPanel.h"

#include <functional>

class QLabel;
class QPainter;
class QRect;
class TZULLabel;
class TZULNoTXTEdit;
class TZULSimpleComboBox;
class TZULSimpleShape;

// The panel's controls, by their design names; reached by tests through TPrivateMembers.
struct TFixedValuePanelControls {
    QLabel* Label3 = nullptr;
    TZULSimpleComboBox* combo_FWReop = nullptr;
    TZULSimpleShape* ZULLines6 = nullptr;
    TZULNoTXTEdit* edit_FesterWert = nullptr;
    QLabel* Label4 = nullptr;
    TZULLabel* lbl_FWPlusMinus = nullptr;
};

class TFixedValuePanel : public TAmountPanel, private TFixedValuePanelControls {
    template <typename> friend class TPrivateMembers;

public:
    explicit TFixedValuePanel(QWidget* parent);

    // The outcome while a picked history line waits to become the amount.
    void ShowPending();

    // The fixed value as typed and the operation's index, as stored with the settings.
    AnsiString FixedValue() const;
    void SetFixedValue(const AnsiString& text);
    int Operation() const;
    // Picks the operation without reporting it as the user's choice.
    void SetOperation(int index);

    // The edit of the fixed value takes the input line's Enter and size keys.
    bool IsValueEdit(const QObject* object) const;

    // Another operation was picked; the owner sets the amount again.
    std::function<void()> OnChange;

protected:
    // The amount combined with the fixed value, rounded to the decimals, and the fixed value
    // rounded so too.
    void ShowAmount() override;

private:
    void combo_FWReopDrawItem(int index, const QRect& rect, unsigned state, QPainter& canvas);
};
