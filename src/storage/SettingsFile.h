#pragma once
// The settings file "prg.def": 19 tagged values in a fixed order, no header, no count and
// no terminator. The first value identifies the program and is not checked on loading.
//
// The 19 values stay as they are, byte for byte: a file with fewer of them loses the window's
// position, colour, font size and decimals to the first-start values. A value that a later
// version adds therefore goes after the 19 (the 20th value on): the reader takes the 19 and
// accepts whatever follows them, so files of both versions keep everything the other one
// understands. Such a value is read after the 19 and keeps its first-start value when the file
// ends before it; it never counts towards Complete(). A value that does not belong in this
// file at all gets a file of its own.

#include "base/AnsiString.h"
#include "base/Colors.h"
#include "base/Extended.h"
#include "base/Preferences.h"
#include "base/ProgramVersion.h"

#include <cstdint>
#include <istream>
#include <iterator>
#include <string>
#include <variant>

inline constexpr char kSettingsFileName[] = "prg.def";
inline constexpr char kSettingsIdentification[] =
    "ZephCalc-V" ZC_PROGRAM_VERSION "_by_ZUL_https://zephcalc.example";
inline constexpr int kSettingsValueCount = 19;
// The frame colour of a first start: red 255, green 69, blue 0.
inline constexpr TColor kDefaultFrameColour = 0x0045FF;

// What the main window keeps from one run to the next: the preferences (all but the
// transparency alpha) and the window's own values, stored in the order of kSettingsFields.
// The initial values are those of a first start, where they are not worked out from the
// screen.
struct TSettingsValues : TPreferences {
    std::int32_t Left = 0;
    std::int32_t Top = 32;
    std::int32_t Width = 265; // raised to the window's minimum width
    std::int32_t Height = 0;
    bool BigWindow = true;
    TColor Color =
        kDefaultFrameColour; // the frame colour; system colours are stored as negative numbers
    std::int32_t InputFontSize = 12;
    std::int32_t DecimalPlaces = 14;
    Extended PercentRate = 19;
    bool PercentPanel = false;
    AnsiString FixedValue;
    std::int32_t FixedValueOperation = 0; // 0 add, 1 subtract, 2 multiply, 3 divide, -1 none

    bool operator==(const TSettingsValues&) const = default;
};

// One value of the file after the identification: the field it comes from and goes to.
using TSettingsField = std::variant<std::int32_t TSettingsValues::*, bool TSettingsValues::*,
                                    TColor TSettingsValues::*, Extended TSettingsValues::*,
                                    AnsiString TSettingsValues::*>;

inline constexpr TSettingsField kSettingsFields[] = {
    &TSettingsValues::Left,
    &TSettingsValues::Top,
    &TSettingsValues::Width,
    &TSettingsValues::Height,
    &TSettingsValues::BigWindow,
    &TSettingsValues::Color,
    &TSettingsValues::UseTransparency,
    &TSettingsValues::InputFontSize,
    &TSettingsValues::DecimalPlaces,
    &TSettingsValues::ShowInTaskbar,
    &TSettingsValues::PercentRate,
    &TSettingsValues::PercentPanel,
    &TSettingsValues::CopyResultToClipboard,
    &TSettingsValues::NoSelectAfterCalc,
    &TSettingsValues::CopyWithFormula,
    &TSettingsValues::FixedValue,
    &TSettingsValues::FixedValueOperation,
    &TSettingsValues::PadDecimalsWithZeros,
};
static_assert(std::size(kSettingsFields) + 1 == kSettingsValueCount);

// The number of a value in the file, counted from 1 with the identification.
constexpr int SettingsValueNumber(TSettingsField field) {
    for (std::size_t i = 0; i < std::size(kSettingsFields); ++i) {
        if (kSettingsFields[i] == field) {
            return static_cast<int>(i) + 2;
        }
    }
    return 0;
}

// The complete file: the identification first, then the values.
std::string EncodeSettings(const TSettingsValues& values);

// How far reading got: ValuesRead counts the values read, the identification included, up to
// the 19. Values from ValuesRead on were not in the file (it ended or a tag did not fit) and
// keep their first-start values.
struct TSettingsRead {
    TSettingsValues Values;
    int ValuesRead = 0;

    bool Complete() const { return ValuesRead == kSettingsValueCount; }
};

// Reads from the stream's position and stops at the first value that fails, or after the 19:
// what follows them (values of a later version) is accepted and left unread. Any content is
// safe to read; nothing is allocated beyond the bytes the stream holds.
TSettingsRead ReadSettings(std::istream& in);
