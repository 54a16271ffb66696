// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Small builders the number and exercise tests share.
#pragma once

#include <cstdint>
#include <string>

#include "number/number.h"

// A Number with only its width set, for calling conversions on.
inline Number ofWidth(int width) {
  Number number;
  number.setBit(width);
  return number;
}

// The n-bit two's-complement form of value, computed independently of Number.
inline std::string twosComplement(std::int64_t value, int width) {
  std::string bits;
  const auto pattern = static_cast<std::uint64_t>(value);
  for (int i = width - 1; i >= 0; --i) {
    bits += ((pattern >> i) & 1U) != 0 ? '1' : '0';
  }
  return bits;
}
