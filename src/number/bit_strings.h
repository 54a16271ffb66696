// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Bit-string steps shared by the step-by-step and silent routines of Number,
// so that the printed procedure and the silent answer cannot drift apart, and
// the tests a typed word passes before it becomes a Number's bit string.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bits {

// The first `width` characters with every bit flipped: '0' becomes '1',
// anything else '0'.
std::string inverted(const std::string& s, int width);

// Adds one to a bit string, dropping the carry out of the leftmost bit.
std::string incremented(std::string s);

// Pads with '0' on the left to at least `width` characters; never cuts.
std::string zeroExtended(std::string s, int width);

// The pure binary digits of a non-negative value, without leading zeros.
std::string binaryDigits(std::uint32_t value);

// The weight of the digit `digit` at `exponent` (0 = rightmost).
std::uint64_t weight(char digit, int exponent);

// The signed value whose magnitude is `magnitude` (up to 2^63).
std::int64_t negated(std::uint64_t magnitude);

// True for the two characters of a bit string.
inline bool isBit(char c) {
  return c == '0' || c == '1';
}

// True for a lower extreme: a '1' followed only by '0's, the one value of its
// width whose sign change gives the value itself, since its opposite is out
// of the width's range (hence the name, which the design fixes).
bool outOfRange(std::string_view s);

}  // namespace bits
