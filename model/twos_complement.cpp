// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "model/twos_complement.h"

#include <algorithm>

namespace reference {

// Treats a pattern as a string of '0' and '1' whose first character is the sign bit, so work that
// carries runs from the end of the string to its start. Functions that look at the sign need at
// least one character, and this check refuses an empty string along with any other character. No
// function changes its argument.
bool isBitString(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c == '0' || c == '1'; });
}

std::string patternOf(std::int64_t value, std::size_t width) {
  std::string pattern(width, '0');
  for (std::size_t i = 0; i < width; ++i) {
    // Shifting a 64-bit value by 64 or more is undefined; stopping at 63 reads the sign bit again
    // for each further column.
    const std::size_t shift = std::min<std::size_t>(i, 63);
    // Right shifts of a negative value fill with its sign (C++20).
    pattern[width - 1 - i] = ((value >> shift) & 1) != 0 ? '1' : '0';
  }
  return pattern;
}

std::string decimalValueOf(std::string_view pattern) {
  std::uint64_t bits = 0;
  for (const char c : pattern) {
    bits = (bits << 1) | (c == '1' ? 1u : 0u);
  }
  const std::size_t width = pattern.size();
  // At 64 bits the pattern already fills the word, and a shift by 64 would be undefined. For 1010
  // the ones set above bit 3 turn 10 into -6.
  if (pattern.front() == '1' && width < 64) {
    bits |= ~std::uint64_t{0} << width;  // sign extension
  }
  return std::to_string(static_cast<std::int64_t>(bits));
}

std::string negationOf(std::string_view pattern) {
  // Keep the rightmost 1 and everything right of it; flip everything left of it.
  std::string negated(pattern);
  const std::size_t lowestOne = negated.find_last_of('1');
  // Zero is its own negation. So is 1000: its lowest 1 is at index 0, and nothing is left of it to
  // flip.
  if (lowestOne == std::string::npos) {
    return negated;
  }
  for (std::size_t i = 0; i < lowestOne; ++i) {
    negated[i] = negated[i] == '1' ? '0' : '1';
  }
  return negated;
}

std::string invertedOf(std::string_view pattern) {
  std::string inverted(pattern);
  for (char& c : inverted) {
    c = c == '1' ? '0' : '1';
  }
  return inverted;
}

std::string incrementOf(std::string_view pattern) {
  std::string result(pattern);
  // Ones turn to zeros until a 0 takes the carry: 0111 becomes 1000, while 1111 runs out of
  // columns and becomes 0000.
  for (std::size_t i = result.size(); i-- > 0;) {
    if (result[i] == '0') {
      result[i] = '1';
      return result;
    }
    result[i] = '0';
  }
  return result;
}

std::uint64_t unsignedValueOf(std::string_view pattern) {
  std::uint64_t value = 0;
  for (const char c : pattern) {
    value = (value << 1) | (c == '1' ? 1u : 0u);
  }
  return value;
}

bool additionOverflows(std::string_view a, std::string_view b, std::string_view sum) {
  return a.front() == b.front() && sum.front() != a.front();
}

bool subtractionOverflows(std::string_view a, std::string_view b, std::string_view difference) {
  // Here b is the subtrahend itself, not its negation: 1000 - 0001 = 0111 overflows.
  return a.front() != b.front() && difference.front() != a.front();
}

ColumnSum columnSum(std::string_view a, std::string_view b) {
  ColumnSum result{std::string(a.size(), '*'), std::string(a.size(), '0')};
  int carry = 0;
  // Needs b at least as long as a. 0011 + 0001 gives the sum 0100 and the carries *11*.
  for (std::size_t i = a.size(); i-- > 0;) {
    if (carry != 0) {
      result.carries[i] = '1';
    }
    const int total = (a[i] == '1') + (b[i] == '1') + carry;
    result.sum[i] = total % 2 != 0 ? '1' : '0';
    carry = total / 2;
  }
  return result;
}

std::optional<std::int64_t> parseDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  const std::string_view digits = negative ? text.substr(1) : text;
  // Eighteen digits, leading zeros included, stay below 2^63, so the loop cannot overflow. A plus
  // sign is refused.
  if (digits.empty() || digits.size() > 18 ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  std::int64_t magnitude = 0;
  for (const char c : digits) {
    magnitude = magnitude * 10 + (c - '0');
  }
  return negative ? -magnitude : magnitude;
}

bool fitsWidth(std::int64_t value, std::size_t width) {
  if (width == 0) {
    return false;
  }
  if (width >= 64) {
    return true;
  }
  // For width 4 half is 8, and the range runs from -8 to 7.
  const std::int64_t half = std::int64_t{1} << (width - 1);
  return value >= -half && value < half;
}

}  // namespace reference
