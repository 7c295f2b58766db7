#pragma once
// The 80-bit x87 extended type the calculator computes in, and its 10-byte file form.

#include <array>
#include <cstdint>
#include <limits>

using Extended = long double;

static_assert(std::numeric_limits<Extended>::digits == 64,
              "Extended must be the 80-bit x87 type with a 64-bit significand");
static_assert(std::numeric_limits<Extended>::max_exponent == 16384);

using ExtendedBytes = std::array<std::uint8_t, 10>;

// Little-endian x87 layout: bytes 0..7 the significand with its explicit integer bit,
// bytes 8..9 the sign bit and the 15-bit biased exponent. Built from the value's parts,
// not from its memory, so the form does not depend on the machine that writes it.
ExtendedBytes EncodeExtended(Extended value);

// Reads the 10-byte form. Encodings the x87 itself rejects (an exponent without the
// integer bit, pseudo-infinities) come back as a quiet NaN.
Extended DecodeExtended(const ExtendedBytes& bytes);
