// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/drawn_numbers.h"

// Draws random bits or a random decimal into a fresh Number and returns it by value, with the type
// code choosing the field that receives the bits.
Number drawnBits(int width, int type) {
  Number number;
  const std::string bits = number.buildOp(width);
  if (type == Number::kPureBinary) {
    number.setBin(bits);
  } else {
    // Every code other than kPureBinary takes this branch, while setType below records the code as
    // passed.
    number.setCa2(bits);
  }
  number.setType(type);
  number.setBit(width);
  return number;
}

Number drawnValue(int width) {
  Number number;
  number.setDec(number.buildOpDec(width, Number::kTwosComplement));
  number.setBit(width);
  return number;
}
