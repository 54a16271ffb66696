// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Random operands for the exercises. They only draw: seeding happens in the
// three-argument constructor, so a run that goes straight to the exercises
// draws the unseeded sequence.
#include <cassert>
#include <cstdint>

#include "number/number.h"
#include "number/random_generator.h"

std::string Number::buildOp(int n) const {
  if (n < 1) {
    return "1";
  }
  std::string bits(static_cast<std::size_t>(n), '1');
  for (char& digit : bits) {
    digit = static_cast<char>('0' + generator::draw() % 2);
  }
  return bits;
}

int Number::buildOpDec(int n, int type) const {
  // 2^n must be a positive int; the exercises ask for 4, 8 or 16 bits.
  assert(n >= 1 && n <= 30);
  const int count = 1 << n;
  const int drawn = generator::draw() % count;
  return type == kPureBinary ? drawn : drawn - count / 2;
}
