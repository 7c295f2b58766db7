#include "SettingsLoad.h"

#include <algorithm>

namespace {

// File order of the values, counted from 1 with the identification; a value is in the
// state once ValuesRead reaches its number.
enum TSettingsValueNumber : int {
    svBigWindow = 6,
    svColor = 7,
    svUseTransparency = 8,
    svInputFontSize = 9,
    svDecimalPlaces = 10,
    svShowInTaskbar = 11,
    svPercentRate = 12,
    svPercentPanel = 13,
    svCopyResult = 14,
    svNoSelect = 15,
    svCopyWithFormula = 16,
    svFixedValue = 17,
    svFixedValueOperation = 18,
    svPadDecimals = 19,
};

void TakeReadValues(TSettingsValues& state, const TSettingsRead& file, const TWindowFacts& facts) {
    const TSettingsValues& read = file.Values;
    const int count = file.ValuesRead;
    if (count >= svBigWindow) {
        state.BigWindow = read.BigWindow;
    }
    if (count >= svColor) {
        state.Color = read.Color;
        state.Left = ScreenWidthGuard(read.Left, read.Width, facts.ScreenWidth);
        state.Top = read.Top;
        state.Width = std::max(read.Width, facts.MinWindowWidth);
        state.Height = read.Height;
    }
    const auto take = [&](int number, auto member) {
        if (count >= number) {
            state.*member = read.*member;
        }
    };
    take(svUseTransparency, &TSettingsValues::UseTransparency);
    take(svInputFontSize, &TSettingsValues::InputFontSize);
    take(svDecimalPlaces, &TSettingsValues::DecimalPlaces);
    take(svShowInTaskbar, &TSettingsValues::ShowInTaskbar);
    take(svPercentRate, &TSettingsValues::PercentRate);
    take(svPercentPanel, &TSettingsValues::PercentPanel);
    take(svCopyResult, &TSettingsValues::CopyResultToClipboard);
    take(svNoSelect, &TSettingsValues::NoSelectAfterCalc);
    take(svCopyWithFormula, &TSettingsValues::CopyWithFormula);
    take(svFixedValue, &TSettingsValues::FixedValue);
    take(svFixedValueOperation, &TSettingsValues::FixedValueOperation);
    take(svPadDecimals, &TSettingsValues::PadDecimalsWithZeros);
}

} // namespace

std::int32_t ScreenWidthGuard(std::int32_t left, std::int32_t width, int screenWidth) {
    // The stored numbers are untrusted: the sums are done in 64 bits. The moved position
    // always fits back: a width that would push it out of range cannot pass the check.
    const std::int64_t right = std::int64_t{left} + width + 1;
    if (screenWidth < right) {
        return static_cast<std::int32_t>(std::int64_t{screenWidth} - width - 56);
    }
    return left;
}

void ApplySettingsDefaults(TSettingsValues& state, const TWindowFacts& facts) {
    state.BigWindow = true;
    state.InputFontSize = 12;
    state.Color = 0x0045FF;
    state.Left = static_cast<std::int32_t>(std::int64_t{facts.ScreenWidth} - state.Width - 32);
    state.Top = 32;
    state.Width = std::max(265, facts.MinWindowWidth);
    state.Height = facts.InputLineHeight;
    state.DecimalPlaces = 14;
    state.ShowInTaskbar = false;
    state.PercentRate = 19;
    state.PercentPanel = false;
    state.CopyResultToClipboard = true;
    state.NoSelectAfterCalc = false;
    state.CopyWithFormula = true;
}

TSettingsValues ResolveLoadedSettings(const TSettingsValues& before,
                                      const std::optional<TSettingsRead>& file,
                                      const TWindowFacts& facts) {
    TSettingsValues state = before;
    if (file) {
        TakeReadValues(state, *file, facts);
    }
    if (!file || !file->Complete()) {
        ApplySettingsDefaults(state, facts);
    }
    return state;
}
