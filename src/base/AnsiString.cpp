/*
 * Converts between Windows-1252 bytes and UTF-16 code units one for one, so a text keeps its
 * length both ways. The per-character functions do the work, and the string functions only loop
 * over them.
 */
#include "AnsiString.h"

#include <array>

namespace {

// 0x80..0x9F are the only bytes whose character differs from the Latin-1 code point.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98..9F
};

} // namespace

char16_t AnsiCharToUtf16(unsigned char byte) {
    // Only this range needs the table. Every other byte equals its code unit, so 0x41 gives 0x0041
    // and 0xD7 gives 0x00D7.
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHighControls[byte - 0x80];
    }
    return byte;
}

char Utf16CharToAnsi(char16_t unit) {
    if (unit < 0x80 || (unit >= 0xA0 && unit <= 0xFF)) {
        return static_cast<char>(unit);
    }
    // Linear search of the 32 entries. A match at index i gives the byte 0x80 + i, so each byte
    // from 0x80 to 0x9F returns to itself after a round trip.
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == unit) {
            return static_cast<char>(0x80 + i);
        }
    }
    // Lossy: units above 0xFF that are not in the table, including each surrogate half, all become
    // '?'.
    return '?';
}

std::u16string AnsiToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char c : text) {
        out.push_back(AnsiCharToUtf16(static_cast<unsigned char>(c)));
    }
    return out;
}

AnsiString Utf16ToAnsi(std::u16string_view text) {
    AnsiString out;
    out.reserve(text.size());
    for (char16_t unit : text) {
        out.push_back(Utf16CharToAnsi(unit));
    }
    return out;
}
