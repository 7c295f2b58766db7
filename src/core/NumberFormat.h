#pragma once
// How the calculator turns a value into the text the user sees. A result is first written
// with 14 decimals (its value text), then rounded to the chosen number of decimals, filled
// with zeros or trimmed, and grouped with German thousands separators. The rounded text is
// what later calculations start from, so both steps are part of the arithmetic.

#include "base/AnsiString.h"
#include "base/Extended.h"

// The largest number of decimals the calculator shows.
inline constexpr int MaxDecimals = 14;

// v in fixed notation with 14 decimals and ',' as the separator. The digits come from the
// first 18 significant digits of v; the 14th decimal is rounded half away from zero on those
// digits. Never "-0". Values of 1E18 and more in magnitude are written in the general number
// form with up to 18 significant digits ("1,23456789012345678E20").
AnsiString ValueText(Extended v);

// Rounds a number text to N decimals (0 to 14; N = 0 rounds ties to even, every other N
// half away from zero), removes trailing fraction zeros, fills with zeros up to N decimals
// when padZeros is set, and groups the integer part in threes with '.'. An empty text gives
// zero ("0" for N = 0, "0,00" for N = 2). Values of 1E18 and more come back in the general
// number form with 15 significant digits, untouched by trimming, filling and grouping; a
// smaller value written with an exponent ("1,5E3") is formatted like its plain form. A text
// that is not a plain number ("2+3", "abc", "1.234,5") comes back unchanged.
AnsiString FormatNumberText(const AnsiString& text, int N, bool padZeros);
