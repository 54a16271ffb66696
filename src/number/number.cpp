// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/number.h"

#include "number/random_generator.h"

Number::Number(int dec) : dec(dec) {}

Number::Number(int bit, int type, std::string s) {
  // Every construction of this kind reseeds, so the exercises draw from a
  // sequence that depends on when the last result was built.
  generator::reseedFromClock();
  this->bit = bit;
  this->type = type;
  if (type == kPureBinary) {
    bin = std::move(s);
    parseBin();
  } else {
    ca2 = std::move(s);
    parseCa2();
  }
}

void Number::parseBin() {
  bin = fittedToWidth(bin, '0');
}

void Number::parseCa2() {
  const char sign = !ca2.empty() && ca2.front() == '0' ? '0' : '1';
  ca2 = fittedToWidth(ca2, sign);
}

std::string Number::fittedToWidth(std::string s, char fill) const {
  const std::size_t width = bit > 0 ? static_cast<std::size_t>(bit) : 0;
  if (s.size() >= width) {
    s.resize(width);
  } else {
    s.insert(0, width - s.size(), fill);
  }
  return s;
}
