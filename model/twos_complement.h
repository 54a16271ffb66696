// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Two's-complement arithmetic on bit strings, written apart from Number so
// that the fuzzer can judge Velmora's printed results against it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace reference {

bool isBitString(std::string_view s);

// The `width`-bit pattern of `value`; widths past 64 repeat the sign.
std::string patternOf(std::int64_t value, std::size_t width);

// The value of a pattern of 1 to 64 bits, in decimal.
std::string decimalValueOf(std::string_view pattern);

// The pattern of minus the pattern's value, over the same width.
std::string negationOf(std::string_view pattern);

// Every bit of the pattern flipped.
std::string invertedOf(std::string_view pattern);

// The pattern plus one, the carry out of the leftmost bit dropped.
std::string incrementOf(std::string_view pattern);

// The pattern's bits read as an unsigned number (up to 64 bits).
std::uint64_t unsignedValueOf(std::string_view pattern);

// One column addition of two patterns of the same width.
struct ColumnSum {
  // carries[i] is '1' when column i receives a carry from column i + 1, else '*'.
  std::string carries;
  std::string sum;
};
ColumnSum columnSum(std::string_view a, std::string_view b);

// The overflow rules, from the operands' and the result's sign bits: a sum
// overflows when operands of one sign give a result of the other; a
// difference when operands of different signs give a result whose sign is
// not the minuend's.
bool additionOverflows(std::string_view a, std::string_view b, std::string_view sum);
bool subtractionOverflows(std::string_view a, std::string_view b, std::string_view difference);

// A decimal integer such as "-12" that fits 64 bits.
std::optional<std::int64_t> parseDecimal(std::string_view text);

// Whether `value` fits a `width`-bit two's-complement pattern.
bool fitsWidth(std::int64_t value, std::size_t width);

}  // namespace reference
