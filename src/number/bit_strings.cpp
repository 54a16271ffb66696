// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/bit_strings.h"

#include <cstddef>

namespace bits {

std::string inverted(const std::string& s, int width) {
  std::string result;
  for (int i = 0; i < width; ++i) {
    result += s[static_cast<std::size_t>(i)] == '0' ? '1' : '0';
  }
  return result;
}

std::string incremented(std::string s) {
  for (auto it = s.rbegin(); it != s.rend(); ++it) {
    if (*it != '1') {
      *it = '1';
      return s;
    }
    *it = '0';
  }
  return s;
}

std::string zeroExtended(std::string s, int width) {
  if (static_cast<int>(s.size()) < width) {
    s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
  }
  return s;
}

std::string binaryDigits(std::uint32_t value) {
  std::string digits;
  for (; value > 0; value /= 2) {
    digits.insert(digits.begin(), static_cast<char>('0' + value % 2));
  }
  return digits;
}

std::uint64_t weight(char digit, int exponent) {
  // Only bit strings reach here; 64 bits is the widest value Velmora converts.
  if (digit != '1' || exponent < 0 || exponent > 63) {
    return 0;
  }
  return std::uint64_t{1} << exponent;
}

std::int64_t negated(std::uint64_t magnitude) {
  // Wraps modulo 2^64, so a magnitude of 2^63 gives the 64-bit minimum.
  return static_cast<std::int64_t>(std::uint64_t{0} - magnitude);
}

bool outOfRange(std::string_view s) {
  return !s.empty() && s.front() == '1' && s.find_first_not_of('0', 1) == std::string_view::npos;
}

}  // namespace bits
