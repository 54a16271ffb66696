// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The column adder: two's-complement addition done the way a student does
// it on paper, with each carry written above the column that receives it.
#include <ostream>

#include "language/catalogue.h"
#include "number/number.h"
#include "number/procedure_output.h"

std::string Number::BuildStr() const {
  return std::string(bit > 1 ? static_cast<std::size_t>(bit) : 1, '*');
}

void Number::BuildRiporto(std::string& carries, int column) {
  carries[static_cast<std::size_t>(column - 1)] = '1';
}

std::string Number::addColumns(const std::string& x, const std::string& y,
                               std::string& carries) const {
  carries = BuildStr();
  std::string sum = BuildStr();
  for (int i = bit - 1; i >= 0; --i) {
    const auto at = static_cast<std::size_t>(i);
    const bool xOne = x[at] == '1';
    const bool yOne = y[at] == '1';
    const bool partial = xOne != yOne;
    bool digit = partial;
    // A carry out of column 0, the sign column, is dropped: the sum wraps.
    if (i > 0 && xOne && yOne) {
      BuildRiporto(carries, i);
    }
    if (carries[at] != '*') {
      digit = !partial;
      if (i > 0 && partial) {
        BuildRiporto(carries, i);
      }
    }
    sum[at] = digit ? '1' : '0';
  }
  return sum;
}

void Number::FixPrintOutput(std::string first, std::string second, std::string carries,
                            std::string result) {
  // One block with no flush inside, so the four rows reach the terminal together.
  const language::Catalogue& words = texts();
  procedure::out() << words.carryLabel << "\t" << carries << "\n";
  procedure::out() << words.operand1Label << "\t" << first << "  +\n";
  procedure::out() << words.operand2Label << "\t" << second << "  =\n";
  procedure::out() << words.resultLabel << "\t" << result << "\n\n";
}

Number Number::add(const Number& other) const {
  std::string carries;
  return Number(other.bit, kTwosComplement, other.addColumns(ca2, other.ca2, carries));
}

Number operator+(const Number& first, const Number& second) {
  std::string carries;
  const std::string sum = first.addColumns(first.ca2, second.ca2, carries);
  Number result(first.bit, Number::kTwosComplement, sum);
  Number::FixPrintOutput(first.ca2, second.ca2, carries, sum);
  return result;
}
