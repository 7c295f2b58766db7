/*
 * Writes and reads tagged values: a one-byte tag such as vaInt8 or vaString, then a little-endian
 * number or length, then any payload. TValueWriter appends to a byte string. TValueReader reads
 * from a seekable stream and tracks left_, the bytes still available, so a damaged size is refused
 * before anything is read or allocated. Each read method returns false on a wrong tag or when too
 * few bytes remain.
 */
#include "ValueCodec.h"

#include <limits>

// ---- writing ------------------------------------------------------------------------------

void TValueWriter::WriteLittleEndian(std::uint32_t value, int byteCount) {
    // Example: 0x01020304 with byteCount 4 gives the bytes 04 03 02 01, and with byteCount 2 only
    // 04 03.
    for (int i = 0; i < byteCount; ++i) {
        bytes_ += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

void TValueWriter::WriteInteger(std::int32_t value) {
    // The smallest form that holds the value is chosen. Example: 5 becomes vaInt8 05, and 300
    // becomes vaInt16 2C 01.
    const auto bits = static_cast<std::uint32_t>(value);
    if (value >= std::numeric_limits<std::int8_t>::min() &&
        value <= std::numeric_limits<std::int8_t>::max()) {
        bytes_ += static_cast<char>(vaInt8);
        WriteLittleEndian(bits, 1);
    } else if (value >= std::numeric_limits<std::int16_t>::min() &&
               value <= std::numeric_limits<std::int16_t>::max()) {
        bytes_ += static_cast<char>(vaInt16);
        WriteLittleEndian(bits, 2);
    } else {
        bytes_ += static_cast<char>(vaInt32);
        WriteLittleEndian(bits, 4);
    }
}

void TValueWriter::WriteBoolean(bool value) {
    bytes_ += static_cast<char>(value ? vaTrue : vaFalse);
}

void TValueWriter::WriteFloat(Extended value) {
    bytes_ += static_cast<char>(vaExtended);
    // EncodeExtended supplies the fixed-size bytes of the Extended value, which follow the tag.
    for (std::uint8_t byte : EncodeExtended(value)) {
        bytes_ += static_cast<char>(byte);
    }
}

void TValueWriter::WriteString(const AnsiString& value) {
    // Example: a 255-byte string gets vaString FF, and a 256-byte string gets vaLString 00 01 00
    // 00.
    if (value.size() < 256) {
        bytes_ += static_cast<char>(vaString);
        WriteLittleEndian(static_cast<std::uint32_t>(value.size()), 1);
    } else {
        bytes_ += static_cast<char>(vaLString);
        WriteLittleEndian(static_cast<std::uint32_t>(value.size()), 4);
    }
    bytes_ += value;
}

// ---- reading ------------------------------------------------------------------------------

TValueReader::TValueReader(std::istream& in) : in_(in) {
    // left_ becomes the number of bytes from the current position to the end. Example: a 120-byte
    // file read from its start gives 120. When the stream cannot report positions, or nothing
    // follows the start, left_ is not set here.
    const std::istream::pos_type start = in_.tellg();
    in_.seekg(0, std::ios::end);
    const std::istream::pos_type end = in_.tellg();
    // The stream is put back at start, so reading begins where the caller left off.
    in_.seekg(start);
    if (start != std::istream::pos_type(-1) && end != std::istream::pos_type(-1) && end > start) {
        left_ = static_cast<std::uint64_t>(end - start);
    }
}

bool TValueReader::ReadByte(std::uint8_t& byte) {
    std::uint32_t value = 0;
    if (!ReadLittleEndian(1, value)) {
        return false;
    }
    byte = static_cast<std::uint8_t>(value);
    return true;
}

bool TValueReader::ReadLittleEndian(int byteCount, std::uint32_t& value) {
    // left_ is checked first, so a truncated file fails without a read from the stream.
    if (left_ < static_cast<std::uint64_t>(byteCount)) {
        return false;
    }
    char raw[4] = {};
    if (!in_.read(raw, byteCount)) {
        return false;
    }
    left_ -= static_cast<std::uint64_t>(byteCount);
    value = 0;
    for (int i = 0; i < byteCount; ++i) {
        value |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(raw[i])) << (8 * i);
    }
    return true;
}

bool TValueReader::ReadIntegerAfterTag(std::uint8_t tag, std::int32_t& value) {
    std::uint32_t bits = 0;
    switch (tag) {
    case vaInt8:
        if (!ReadLittleEndian(1, bits)) {
            return false;
        }
        // The casts sign-extend the value. Example: the byte FF after vaInt8 gives -1, and FF FF
        // after vaInt16 gives -1 too.
        value = static_cast<std::int8_t>(bits);
        return true;
    case vaInt16:
        if (!ReadLittleEndian(2, bits)) {
            return false;
        }
        value = static_cast<std::int16_t>(bits);
        return true;
    case vaInt32:
        if (!ReadLittleEndian(4, bits)) {
            return false;
        }
        value = static_cast<std::int32_t>(bits);
        return true;
    default:
        return false;
    }
}

bool TValueReader::ReadInteger(std::int32_t& value) {
    std::uint8_t tag = 0;
    return ReadByte(tag) && ReadIntegerAfterTag(tag, value);
}

bool TValueReader::ReadBoolean(bool& value) {
    std::uint8_t tag = 0;
    if (!ReadByte(tag)) {
        return false;
    }
    // Every tag other than vaTrue reads as false, including a tag that is not a boolean tag at
    // all.
    value = tag == vaTrue;
    return true;
}

bool TValueReader::ReadFloat(Extended& value) {
    std::uint8_t tag = 0;
    if (!ReadByte(tag)) {
        return false;
    }
    // A float field also accepts any integer tag, and the integer becomes the value.
    if (tag != vaExtended) {
        std::int32_t integer = 0;
        if (!ReadIntegerAfterTag(tag, integer)) {
            return false;
        }
        value = integer;
        return true;
    }
    ExtendedBytes bytes{};
    for (std::uint8_t& byte : bytes) {
        if (!ReadByte(byte)) {
            return false;
        }
    }
    value = DecodeExtended(bytes);
    return true;
}

bool TValueReader::ReadStringLength(std::uint64_t& length) {
    std::uint8_t tag = 0;
    std::uint32_t bits = 0;
    if (!ReadByte(tag)) {
        return false;
    }
    if (tag == vaString) {
        if (!ReadLittleEndian(1, bits)) {
            return false;
        }
        length = bits;
    } else if (tag == vaLString) {
        // The long form's length is a signed 32-bit number; a negative one is damage.
        if (!ReadLittleEndian(4, bits) || static_cast<std::int32_t>(bits) < 0) {
            return false;
        }
        length = bits;
    } else {
        return false;
    }
    // The length has to fit in what is left, so a damaged length is refused before ReadString
    // allocates that many bytes.
    return length <= left_;
}

bool TValueReader::ReadString(AnsiString& value) {
    std::uint64_t length = 0;
    if (!ReadStringLength(length)) {
        return false;
    }
    AnsiString text(static_cast<std::size_t>(length), '\0');
    if (!in_.read(text.data(), static_cast<std::streamsize>(length))) {
        return false;
    }
    left_ -= length;
    value = std::move(text);
    return true;
}

bool TValueReader::SkipString() {
    std::uint64_t length = 0;
    if (!ReadStringLength(length)) {
        return false;
    }
    // The payload is passed over with a relative seek instead of being read.
    if (!in_.seekg(static_cast<std::streamoff>(length), std::ios::cur)) {
        return false;
    }
    left_ -= length;
    return true;
}
