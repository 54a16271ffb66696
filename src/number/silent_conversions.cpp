// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The silent twins of the conversions: the exercises judge answers with
// these and print the procedure only after a wrong one.
#include "number/bit_strings.h"
#include "number/number.h"
#include "number/result_lines.h"

std::string Number::dec_bin_noTxt(int value) const {
  const auto magnitude = value > 0 ? static_cast<std::uint32_t>(value) : 0u;
  return bits::zeroExtended(bits::binaryDigits(magnitude), bit);
}

std::uint64_t Number::bin_dec_noTxt(std::string s) const {
  std::uint64_t sum = 0;
  int exponent = 0;
  for (int i = bit - 1; i >= 0; --i, ++exponent) {
    sum += bits::weight(s[static_cast<std::size_t>(i)], exponent);
  }
  return sum;
}

std::string Number::dec_ca2_noTxt(int value) {
  std::string result;
  if (value < 0) {
    bin = dec_bin_noTxt(-value);
    result = bin_ca2_noTxt(bin);
  } else {
    result = dec_bin_noTxt(value);
  }
  printDecimalToCa2Result(value, result);
  return result;
}

std::int64_t Number::ca2_dec_noTxt(std::string s) {
  if (s.empty() || s.front() != '1') {
    return static_cast<std::int64_t>(bin_dec_noTxt(s));
  }
  bin = ca2_bin_noTxt(s);
  return bits::negated(bin_dec_noTxt(bin));
}

std::string Number::bin_ca2_noTxt(std::string s) const {
  return bits::incremented(bits::inverted(s, bit));
}

std::string Number::ca2_bin_noTxt(std::string s) const {
  return bin_ca2_noTxt(std::move(s));
}
