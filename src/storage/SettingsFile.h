#pragma once
// The settings file "prg.def": 19 tagged values in a fixed order, no header, no count and
// no terminator. The first value identifies the program and is not checked on loading.

#include "base/AnsiString.h"
#include "base/Colors.h"
#include "base/Extended.h"

#include <cstdint>
#include <istream>
#include <string>

inline constexpr char kSettingsFileName[] = "prg.def";
inline constexpr char kSettingsIdentification[] = "ZephCalc-V1.96_by_ZUL_https://zephcalc.example";
inline constexpr int kSettingsValueCount = 19;

// What the main window keeps from one run to the next, in the order of the file.
struct TSettingsValues {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool BigWindow = true;
    TColor Color = 0x0045FF; // the frame colour; system colours are stored as negative numbers
    bool UseTransparency = true;
    std::int32_t InputFontSize = 12;
    std::int32_t DecimalPlaces = 14;
    bool ShowInTaskbar = false;
    Extended PercentRate = 19;
    bool PercentPanel = false;
    bool CopyResultToClipboard = true;
    bool NoSelectAfterCalc = false;
    bool CopyWithFormula = true;
    AnsiString FixedValue;
    std::int32_t FixedValueOperation = 0; // 0 add, 1 subtract, 2 multiply, 3 divide, -1 none
    bool PadDecimalsWithZeros = true;

    bool operator==(const TSettingsValues&) const = default;
};

// The complete file: the identification first, then the values.
std::string EncodeSettings(const TSettingsValues& values);

// How far reading got: ValuesRead counts the values read, the identification included.
// Values from ValuesRead on were not in the file (it ended or a tag did not fit) and keep
// their first-start values.
struct TSettingsRead {
    TSettingsValues Values;
    int ValuesRead = 0;

    bool Complete() const { return ValuesRead == kSettingsValueCount; }
};

// Reads from the stream's position to its end and stops at the first value that fails.
// Any content is safe to read; nothing is allocated beyond the bytes the stream holds.
TSettingsRead ReadSettings(std::istream& in);
