/*
 * Gives googletest a PrintTo for TSettingsValues, so a failed EXPECT_EQ on settings shows every
 * field by name instead of raw object bytes.
 */
#pragma once
// Readable failure messages for settings comparisons.

#include "storage/SettingsFile.h"

#include <ostream>

// The colour prints in hex, and std::dec is restored right after so the later integers print in
// decimal; booleans show as 0 or 1, and the rate prints as a double.
inline void PrintTo(const TSettingsValues& v, std::ostream* out) {
    *out << "{bounds " << v.Left << ',' << v.Top << ' ' << v.Width << 'x' << v.Height << ", big "
         << v.BigWindow << ", colour " << std::hex << v.Color << std::dec << ", transparency "
         << v.UseTransparency << ", font " << v.InputFontSize << ", decimals " << v.DecimalPlaces
         << ", taskbar " << v.ShowInTaskbar << ", rate " << static_cast<double>(v.PercentRate)
         << ", panel " << v.PercentPanel << ", copy " << v.CopyResultToClipboard
         << ", no selection " << v.NoSelectAfterCalc << ", formula " << v.CopyWithFormula
         << ", fixed \"" << v.FixedValue << "\" op " << v.FixedValueOperation << ", padding "
         << v.PadDecimalsWithZeros << '}';
}
