#include "core/Panels.h"

#include "core/CalcText.h"
#include "core/NumberFormat.h"
#include "engine/ZULEval.h"

namespace {

// A number text read into a double; 0 when it is no number. A number the input line can
// hold (up to the extended range) that no double can is an overflow, as a result beyond the
// double range is: counting it as 0 would show figures that look right and are not.
double ReadDouble(const AnsiString& text) {
    double value = 0;
    if (ReadNumber(text, value)) {
        return value;
    }
    Extended wide = 0;
    if (ReadNumber(text, wide)) {
        throw EFloatError(EFloatError::Kind::Overflow);
    }
    return 0;
}

// A result beyond the double range is a fault of the arithmetic, as in the engine.
double Checked(double result) {
    return static_cast<double>(CheckedResult(result));
}

// A panel result: rounded to the decimals and always filled with zeros.
AnsiString Shown(double value, int decimals) {
    return FormatNumberText(ValueText(value), decimals, true);
}

double ApplyFixedOperation(int operation, double a, double c) {
    switch (operation) {
    case foAdd:
        return a + c;
    case foSubtract:
        return a - c;
    case foMultiply:
        return a * c;
    case foDivide:
        return a / c;
    default:
        return 0;
    }
}

} // namespace

AnsiString CleanFixedValue(const AnsiString& text) {
    AnsiString result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == '\xD7') {
            result.push_back('*');
        } else if (c != ' ' && c != '.') {
            result.push_back(c);
        }
    }
    return result;
}

PercentTexts PercentPanelTexts(const PercentInputs& inputs) {
    PercentTexts texts;
    const int n = inputs.Decimals;
    const double a = ReadDouble(CleanInput(inputs.Amount));
    const double rate = inputs.Rate;
    if (inputs.RateIncluded) {
        const double net1 = Checked(a / (rate + 100) * 100);
        const double part = Checked(a - net1);
        texts.PercentPart = Shown(part, n);
        const double net = Checked(a - part);
        texts.AmountLead = "netto =";
        texts.PercentAmount = Shown(net, n);
    } else {
        const double part = Checked(a * (rate / 100));
        texts.PercentPart = Shown(part, n);
        const double gross = Checked(a + part);
        texts.AmountLead = "brutto =";
        texts.PercentAmount = Shown(gross, n);
    }
    return texts;
}

FixedTexts FixedPanelTexts(const FixedInputs& inputs) {
    FixedTexts texts;
    const int n = inputs.Decimals;
    const double a = ReadDouble(CleanInput(inputs.Amount));
    const double c = ReadDouble(CleanFixedValue(inputs.FixedValueText));
    if (c == 0) {
        texts.FixedValue = inputs.FixedValueText;
        return texts;
    }
    texts.FixedOutcome = Shown(Checked(ApplyFixedOperation(inputs.FixedOperationIndex, a, c)), n);
    texts.FixedValue = FormatNumberText(inputs.FixedValueText, n, false);
    return texts;
}

AnsiString PercentSummaryText(const PercentInputs& inputs, const AnsiString& rateText) {
    const PercentTexts shown = PercentPanelTexts(inputs);
    const int n = inputs.Decimals;
    const AnsiString inputLine = FormatNumberText(inputs.Amount, n, true);
    const AnsiString net =
        inputs.RateIncluded ? FormatNumberText(shown.PercentAmount, n, true) : inputLine;
    const AnsiString gross = inputs.RateIncluded ? inputLine : shown.PercentAmount;
    return net + " [netto]\r\n+ " + shown.PercentPart + " [" + rateText + "%]\r\n" + gross +
           " [brutto]";
}
