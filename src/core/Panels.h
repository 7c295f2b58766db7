#pragma once
// The arithmetic of the percent panel (net, tax and gross at a rate) and the fixed-value panel
// (the input line's number combined with a fixed value). Both work in double precision on the
// number in the input line and show their results rounded to the set decimals, always filled
// with zeros.

#include "base/AnsiString.h"

// The operations of the fixed-value panel, in the order of its list.
enum FixedOperation : int {
    foAdd = 0,
    foSubtract = 1,
    foMultiply = 2,
    foDivide = 3,
};

// What the percent panel is computed from.
struct PercentInputs {
    AnsiString Amount;         // its number is the amount; text that is no number counts as 0
    double Rate = 19;          // percent
    bool RateIncluded = false; // the amount already contains the rate
    int Decimals = 14;
};

// What the percent panel shows.
struct PercentTexts {
    AnsiString PercentPart;   // the tax part
    AnsiString AmountLead;    // "netto =" or "brutto ="
    AnsiString PercentAmount; // the net or gross amount
};

// What the fixed-value panel is computed from.
struct FixedInputs {
    AnsiString Amount;         // as for the percent panel
    AnsiString FixedValueText; // as typed into the fixed-value edit
    int FixedOperationIndex = foAdd;
    int Decimals = 14;
};

// What the fixed-value panel shows.
struct FixedTexts {
    AnsiString FixedOutcome; // empty when the fixed value is 0 or no number
    AnsiString FixedValue;   // the fixed value rounded to the decimals, or as typed
};

// The percent part caption after a failed calculation.
inline constexpr const char* PercentPartAfterError = "0,00";

// The fixed value as it is read: '×' becomes '*', spaces and the '.' of thousands separators
// are removed.
AnsiString CleanFixedValue(const AnsiString& text);

// A result beyond the double range (amount 1E300 multiplied by 1E300), and an amount or a
// fixed value beyond it (1E4932, which the input line holds), is a floating-point fault,
// thrown as the engine throws its own: EFloatError with Kind Overflow. The caller
// catches it where it catches the engine's faults, and no label shows "INF".
PercentTexts PercentPanelTexts(const PercentInputs& inputs);
FixedTexts FixedPanelTexts(const FixedInputs& inputs);

// The three-line clipboard summary "net [netto]", "+ part [rate%]", "gross [brutto]", lines
// ended by CR LF; rateText is the rate as its spin control shows it. Throws as
// PercentPanelTexts does.
AnsiString PercentSummaryText(const PercentInputs& inputs, const AnsiString& rateText);
