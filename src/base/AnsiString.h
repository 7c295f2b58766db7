#pragma once
// Single-byte texts in the Windows-1252 code page, and the one codec to and from UTF-16.
// One byte is one character, so lengths, positions and bytes such as 0x97 (the history
// separator), 0xD7 ('×') and 0xB2 ('²') keep their meaning everywhere.

#include <string>
#include <string_view>

using AnsiString = std::string;

// The UTF-16 code unit a Windows-1252 byte stands for. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same number, so
// every byte survives a round trip.
char16_t AnsiCharToUtf16(unsigned char byte);

// The byte for a UTF-16 code unit, or '?' when Windows-1252 has no such character.
char Utf16CharToAnsi(char16_t unit);

std::u16string AnsiToUtf16(std::string_view text);
AnsiString Utf16ToAnsi(std::u16string_view text);
