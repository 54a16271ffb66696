// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Small builders the number and exercise tests share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/twos_complement.h"
#include "number/number.h"

// A Number with only its width set, for calling conversions on.
inline Number ofWidth(int width) {
  Number number;
  number.setBit(width);
  return number;
}

// The n-bit two's-complement form of value, from the reference model that
// the fuzz target judges the dialogue with, not from Number.
inline std::string twosComplement(std::int64_t value, int width) {
  return reference::patternOf(value, static_cast<std::size_t>(width));
}
