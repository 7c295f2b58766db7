#include "SettingsLoad.h"

#include <algorithm>

namespace {

bool IsBound(const TSettingsField& field) {
    return field == TSettingsField(&TSettingsValues::Left) ||
           field == TSettingsField(&TSettingsValues::Top) ||
           field == TSettingsField(&TSettingsValues::Width) ||
           field == TSettingsField(&TSettingsValues::Height);
}

void TakeReadValues(TSettingsValues& state, const TSettingsRead& file, const TWindowFacts& facts) {
    const TSettingsValues& read = file.Values;
    // A value is in the state once reading got to its number.
    for (const TSettingsField& field : kSettingsFields) {
        if (SettingsValueNumber(field) <= file.ValuesRead && !IsBound(field)) {
            std::visit([&](auto member) { state.*member = read.*member; }, field);
        }
    }
    // The bounds are taken once the frame colour is read.
    if (file.ValuesRead >= SettingsValueNumber(&TSettingsValues::Color)) {
        state.Left = ScreenWidthGuard(read.Left, read.Width, facts.ScreenRight);
        state.Top = read.Top;
        state.Width = std::max(read.Width, facts.MinWindowWidth);
        state.Height = read.Height;
    }
}

} // namespace

std::int32_t ScreenWidthGuard(std::int32_t left, std::int32_t width, int screenRight) {
    // The stored numbers are untrusted: the sums are done in 64 bits. The moved position
    // always fits back: a width that would push it out of range cannot pass the check.
    const std::int64_t right = std::int64_t{left} + width + 1;
    if (screenRight < right) {
        return static_cast<std::int32_t>(std::int64_t{screenRight} - width - 56);
    }
    return left;
}

void ApplySettingsDefaults(TSettingsValues& state, const TWindowFacts& facts) {
    const TSettingsValues first;
    state.BigWindow = first.BigWindow;
    state.InputFontSize = first.InputFontSize;
    state.Color = first.Color;
    state.Left = static_cast<std::int32_t>(std::int64_t{facts.ScreenRight} - state.Width - 32);
    state.Top = first.Top;
    state.Width = std::max(first.Width, facts.MinWindowWidth);
    state.Height = facts.InputLineHeight;
    state.DecimalPlaces = first.DecimalPlaces;
    state.ShowInTaskbar = first.ShowInTaskbar;
    state.PercentRate = first.PercentRate;
    state.PercentPanel = first.PercentPanel;
    state.CopyResultToClipboard = first.CopyResultToClipboard;
    state.NoSelectAfterCalc = first.NoSelectAfterCalc;
    state.CopyWithFormula = first.CopyWithFormula;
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
