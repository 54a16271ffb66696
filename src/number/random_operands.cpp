// Random operands for the exercises. They only draw: seeding happens in the
// three-argument constructor, so a run that goes straight to the exercises
// draws the unseeded sequence.
#include <cmath>
#include <cstdlib>

#include "number/number.h"

std::string Number::buildOp(int n) const {
  if (n < 1) {
    return "1";
  }
  std::string bits(static_cast<std::size_t>(n), '1');
  for (char& digit : bits) {
    digit = static_cast<char>('0' + std::rand() % 2);
  }
  return bits;
}

int Number::buildOpDec(int n, int type) const {
  const auto count = static_cast<int>(std::pow(2.0, n));
  const int drawn = std::rand() % count;
  return type == kPureBinary ? drawn : drawn - count / 2;
}
