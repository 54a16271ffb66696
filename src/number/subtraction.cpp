// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Subtraction as the addition of the sign-changed subtrahend, and the two
// overflow tests, which look at sign characters only.
#include <ostream>

#include "language/catalogue.h"
#include "number/number.h"
#include "number/procedure_output.h"

namespace {

char signOf(const std::string& s) {
  return s.empty() ? '\0' : s.front();
}

}  // namespace

std::string Number::Complemento() const {
  std::string flipped = ca2;
  for (char& digit : flipped) {
    digit = digit == '1' ? '0' : '1';
  }
  return flipped;
}

Number Number::sub(const Number& subtrahend) const {
  // Silently, the sign change subtracts one and then inverts; the printed
  // procedure inverts and then adds one. Both give -subtrahend.
  const int width = subtrahend.bit;
  const Number minusOne(width, kTwosComplement,
                        std::string(width > 0 ? std::size_t(width) : 0, '1'));
  Number negated = subtrahend.add(minusOne);
  negated.setCa2(negated.Complemento());
  return Number(width, kTwosComplement, add(negated).ca2);
}

Number operator-(const Number& minuend, const Number& subtrahend) {
  const int width = minuend.getBit();
  procedure::out() << texts().subtractionStepOne;
  const std::string negated = subtrahend.bin_ca2(subtrahend.getCa2(), false);
  procedure::out() << texts().subtractionStepTwo;
  const Number sum = minuend + Number(width, Number::kTwosComplement, negated);
  Number result(width, Number::kTwosComplement, sum.getCa2());
  Number::PrintSub(minuend.getCa2(), subtrahend.getCa2(), result.getCa2());
  return result;
}

void Number::PrintSub(std::string minuend, std::string subtrahend, std::string result) {
  procedure::out() << texts().subtractionRecap(minuend, subtrahend, result);
}

bool Number::isOverflowAdd(const Number& first, const Number& second) const {
  const char sign = signOf(first.ca2);
  const bool sameSign = sign == (signOf(second.ca2) == '1' ? '1' : '0');
  return sameSign && signOf(ca2) != sign;
}

bool Number::isOverflowSub(const Number& minuend, const Number& subtrahend) const {
  const char sign = signOf(minuend.ca2);
  const bool differentSign = sign == (signOf(subtrahend.ca2) == '0' ? '1' : '0');
  return differentSign && signOf(ca2) != sign;
}
