#pragma once
// The tagged binary values the settings file is made of. Every value starts with a one-byte
// tag; multi-byte numbers are little-endian.

#include "base/AnsiString.h"
#include "base/Extended.h"

#include <cstdint>
#include <istream>
#include <string>

enum TValueTag : std::uint8_t {
    vaInt8 = 0x02,
    vaInt16 = 0x03,
    vaInt32 = 0x04,
    vaExtended = 0x05,
    vaString = 0x06,
    vaFalse = 0x08,
    vaTrue = 0x09,
    vaLString = 0x0C,
};

// Appends values to a byte string in their tagged form.
class TValueWriter {
public:
    // The smallest of the three integer forms that holds the value.
    void WriteInteger(std::int32_t value);
    void WriteBoolean(bool value);
    // Always the 10-byte extended form, with the value's full precision.
    void WriteFloat(Extended value);
    // The short form below 256 characters, the long form from 256 on.
    void WriteString(const AnsiString& value);

    const std::string& Bytes() const { return bytes_; }

private:
    void WriteLittleEndian(std::uint32_t value, int byteCount);

    std::string bytes_;
};

// Reads tagged values from a stream. Every read answers false when the value is not there:
// a tag of the wrong kind or the end of the data. The reader never trusts a length from the
// data: a string longer than the bytes left fails before anything is allocated for it.
class TValueReader {
public:
    // Reads from the stream's current position to its end.
    explicit TValueReader(std::istream& in);

    // Accepts the 8-, 16- and 32-bit forms, sign-extended.
    bool ReadInteger(std::int32_t& value);
    // Consumes exactly one byte, whatever it is: only the true tag reads as true.
    bool ReadBoolean(bool& value);
    // Accepts the extended form and any integer form.
    bool ReadFloat(Extended& value);
    // Accepts the short and the long string form.
    bool ReadString(AnsiString& value);
    // Like ReadString, but passes over the characters without keeping them.
    bool SkipString();

private:
    bool ReadByte(std::uint8_t& byte);
    bool ReadLittleEndian(int byteCount, std::uint32_t& value);
    bool ReadIntegerAfterTag(std::uint8_t tag, std::int32_t& value);
    bool ReadStringLength(std::uint64_t& length);

    std::istream& in_;
    std::uint64_t left_ = 0;
};
