// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The step-by-step conversions: what they print is the procedure Velmora
// teaches, so every line and line end here is part of the dialogue.
#include <ostream>

#include "language/catalogue.h"
#include "number/bit_strings.h"
#include "number/number.h"
#include "number/procedure_output.h"
#include "number/result_lines.h"

// The remainders of repeated halving come out rightmost digit first, so each goes in at the front:
// 6 leaves 0, 1, 1 and gives "110". Zero or a negative value gives an empty string, which dec_ca2
// pads to the width.
std::string Number::dec_bin(int value) const {
  std::string digits;
  for (int n = value; n > 0; n /= 2) {
    procedure::out() << texts().divisionStep(n, n / 2, n % 2);
    digits.insert(digits.begin(), static_cast<char>('0' + n % 2));
  }
  procedure::out() << texts().binaryResult(value, digits);
  return digits;
}

// Walks down from index bit - 1, so `s` must hold at least `bit` characters; any beyond those are
// ignored.
std::uint64_t Number::bin_dec(std::string s) const {
  std::uint64_t sum = 0;
  int exponent = 0;
  for (int i = bit - 1; i >= 0; --i, ++exponent) {
    const char digit = s[static_cast<std::size_t>(i)];
    const std::uint64_t weight = bits::weight(digit, exponent);
    procedure::out() << digit << " * (2^" << exponent << ") = " << weight << "\n";
    sum += weight;
  }
  procedure::out() << "\n";
  procedure::out() << texts().weightedSum(sum);
  return sum;
}

std::string Number::dec_ca2(int value) {
  // Callers keep value within the width's range, so -value cannot overflow.
  procedure::out() << texts().decimalToCa2Heading;
  std::string result;
  if (value < 0) {
    procedure::out() << texts().stepOne;
    procedure::out() << texts().absoluteValueBinaryHeading;
    // The padding has to come before the sign change, because bin_ca2 inverts `bit` characters.
    // For -6 in 4 bits, "110" becomes "0110", is flipped to "1001" and ends as "1010". The
    // magnitude's digits stay in `bin`.
    bin = bits::zeroExtended(dec_bin(-value), bit);
    procedure::out() << texts().stepTwo << "\n";
    result = bin_ca2(bin, false);
  } else {
    result = bits::zeroExtended(dec_bin(value), bit);
  }
  printDecimalToCa2Result(value, result);
  return result;
}

std::int64_t Number::ca2_dec(std::string s) {
  procedure::out() << texts().ca2ToDecimalHeading;
  std::int64_t value = 0;
  if (s.empty() || s.front() != '1') {
    value = static_cast<std::int64_t>(bin_dec(s));
  } else {
    procedure::out() << texts().stepOne << "\t" << texts().signChangeHeading << "\n\n";
    // A leading '1' marks a negative value, whose sign change is its magnitude: "1010" gives
    // "0110", 6, and so -6. The lower extreme "1000" gives itself, 8, and so -8.
    bin = ca2_bin(s);
    procedure::out() << texts().stepTwo;
    procedure::out() << texts().absoluteValueHeading;
    value = bits::negated(bin_dec(bin));
  }
  printCa2ToDecimalResult(s, value);
  return value;
}

// `quiet` leaves out only the heading and the closing line; the flips and the addition of one are
// still printed.
std::string Number::bin_ca2(std::string s, bool quiet) const {
  if (!quiet) {
    procedure::out() << "\n" << texts().signChangeHeading << "\n\n";
  }
  const std::string flipped = bits::inverted(s, bit);
  for (const char digit : flipped) {
    procedure::out() << (digit == '1' ? "\n0 --> 1" : "\n1 --> 0");
  }
  procedure::out() << "\n\n";
  const std::string result = bits::incremented(flipped);
  procedure::out() << flipped << " + 1 = " << result << "\n";
  if (!quiet) {
    procedure::out() << texts().signChangeResult(s, result);
  }
  return result;
}

// Changing the sign is its own inverse, so the same steps serve both ways; quiet, because ca2_dec
// prints its own headings.
std::string Number::ca2_bin(std::string s) const {
  return bin_ca2(std::move(s), true);
}
