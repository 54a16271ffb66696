// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "model/twos_complement.h"
#include "number/number.h"
#include "support/dialogue.h"
#include "support/numbers.h"

namespace {

// Checks 4-bit and 8-bit addition and subtraction on Number in both forms: the operators + and -,
// which print the worked columns, and the silent add and sub. Operands are built from bit strings
// whose length sets the width, and printedBy captures what a call prints so that text and result
// can be checked separately. Hand-picked cases pin the carry row, the overflow answers and the
// exact layout. The exhaustive tests then compare every operand pair with results computed in
// 64-bit integers.
Number operand(const std::string& bits) {
  return Number(static_cast<int>(bits.size()), Number::kTwosComplement, bits);
}

// The carry row the block prints: the text between "'RIPORTO': \t" and the line feed.
std::string carryRowOf(const std::string& block) {
  const std::string label = "'RIPORTO': \t";
  // The search for the line feed begins at the row itself, so it finds the one that closes this
  // row even when other lines come before the label.
  const auto start = block.find(label) + label.size();
  return block.substr(start, block.find('\n', start) - start);
}

// In carries, a '1' marks a carry coming into that column and '*' marks none, so the rightmost
// column is '*' and a carry out of the leftmost column is not shown. For 0101 + 1101 the carries
// enter the second and fourth columns from the right, giving "1*1*".
struct AdditionCase {
  const char* first;
  const char* second;
  const char* carries;
  const char* sum;
  bool overflow;
};

class AdditionTest : public testing::TestWithParam<AdditionCase> {};

TEST_P(AdditionTest, SumCarryRowAndOverflow) {
  const AdditionCase& c = GetParam();
  const Number a = operand(c.first);
  const Number b = operand(c.second);
  Number printed;
  // The result leaves the lambda through printed, because printedBy itself returns the captured
  // text.
  const std::string block = printedBy([&] { printed = a + b; });
  EXPECT_EQ(printed.getCa2(), c.sum);
  EXPECT_EQ(carryRowOf(block), c.carries);
  EXPECT_EQ(printed.isOverflowAdd(a, b), c.overflow);
  // The empty string is the expected output: add must give the same sum as the operator without
  // printing.
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(a.add(b).getCa2(), c.sum); }), "");
  EXPECT_EQ(b.add(a).getCa2(), c.sum);
}

// A carry out of the top column and an overflow are different things: 1111 + 0001 is -1 + 1 = 0,
// which carries out but fits, while 0111 + 0001 is 7 + 1 = 8, which does not carry out yet exceeds
// 7.
INSTANTIATE_TEST_SUITE_P(Cases, AdditionTest,
                         testing::Values(AdditionCase{"0111", "0001", "111*", "1000", true},
                                         AdditionCase{"1111", "0001", "111*", "0000", false},
                                         AdditionCase{"1000", "1000", "****", "0000", true},
                                         AdditionCase{"0000", "0000", "****", "0000", false},
                                         AdditionCase{"0101", "1101", "1*1*", "0010", false},
                                         AdditionCase{"1000", "1111", "****", "0111", true},
                                         AdditionCase{"0111", "1111", "111*", "0110", false}));

TEST(ColumnAdder, PrintsTheColumnBlockAligned) {
  const Number a = operand("0111");
  const Number b = operand("0001");
  EXPECT_EQ(printedBy([&] { a + b; }),
            "'RIPORTO': \t111*\n"
            "'OPERANDO 1': \t0111  +\n"
            "'OPERANDO 2': \t0001  =\n"
            "'RISULTATO: \t1000\n\n");
}

TEST(ColumnAdder, CarryRowTemplateHasAtLeastOneColumn) {
  for (const auto& [width, expected] :
       {std::pair{1, "*"}, std::pair{0, "*"}, std::pair{-3, "*"}, std::pair{4, "****"}}) {
    Number number;
    number.setBit(width);
    EXPECT_EQ(number.BuildStr(), expected) << width;
  }
}

// The overflow flag concerns the exact difference. For 0000 - 1000 that is 0 - (-8) = 8, one above
// the 4-bit maximum, so the bits wrap to 1000 and the flag is true.
struct SubtractionCase {
  const char* minuend;
  const char* subtrahend;
  const char* difference;
  bool overflow;
};

class SubtractionTest : public testing::TestWithParam<SubtractionCase> {};

TEST_P(SubtractionTest, DifferenceAndOverflow) {
  const SubtractionCase& c = GetParam();
  const Number a = operand(c.minuend);
  const Number b = operand(c.subtrahend);
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(a.sub(b).getCa2(), c.difference); }), "");
  Number printed;
  printedBy([&] { printed = a - b; });
  EXPECT_EQ(printed.getCa2(), c.difference);
  // The check takes the original operands, not the negated subtrahend: 1000 negates to itself, so
  // 0000 + 1000 would look like a sum that fits.
  EXPECT_EQ(printed.isOverflowSub(a, b), c.overflow);
}

INSTANTIATE_TEST_SUITE_P(Cases, SubtractionTest,
                         testing::Values(SubtractionCase{"0101", "0011", "0010", false},
                                         SubtractionCase{"1000", "0001", "0111", true},
                                         SubtractionCase{"0000", "1000", "1000", true},
                                         SubtractionCase{"0111", "1111", "1000", true},
                                         SubtractionCase{"1111", "1111", "0000", false},
                                         SubtractionCase{"0110", "0000", "0110", false},
                                         SubtractionCase{"1010", "1010", "0000", false}));

// Subtraction prints as a sign change followed by an addition: 0011 becomes 1101, and 0101 + 1101
// gives 0010 once the top carry is dropped.
TEST(Subtraction, PrintsSignChangeColumnsAndRecap) {
  const Number a = operand("0101");
  const Number b = operand("0011");
  EXPECT_EQ(printedBy([&] { a - b; }),
            "Si svolge il punto (1) dell'operazione:\n\n"
            "\n--- PROCEDIMENTO OPERAZIONE UNARIA DI CAMBIAMENTO DEL SEGNO ---\n\n"
            "\n0 --> 1\n0 --> 1\n1 --> 0\n1 --> 0\n\n1100 + 1 = 1101\n"
            "\nn: 0011 --> -n: 1101\n\n"
            "Viene svolto, infine, il punto (2)\n\n"
            "'RIPORTO': \t1*1*\n"
            "'OPERANDO 1': \t0101  +\n"
            "'OPERANDO 2': \t1101  =\n"
            "'RISULTATO: \t0010\n\n"
            "Ricapitolando:\t0101 - 0011 = 0010\n\n");
}

TEST(Subtraction, ComplementFlipsEveryCharacter) {
  EXPECT_EQ(operand("0000").Complemento(), "1111");
  EXPECT_EQ(operand("1010").Complemento(), "0101");
}

void checkEveryPair(int width) {
  // For width 4, half is 8, so both loops run from -8 to 7 and cover 256 pairs.
  const std::int64_t half = std::int64_t{1} << (width - 1);
  for (std::int64_t x = -half; x < half; ++x) {
    const Number a = operand(twosComplement(x, width));
    for (std::int64_t y = -half; y < half; ++y) {
      const Number b = operand(twosComplement(y, width));
      // x + y may lie outside the width, and the expected string is then the wrapped pattern, such
      // as 1000 for 7 + 1.
      const std::string sum = twosComplement(x + y, width);
      const std::string difference = twosComplement(x - y, width);
      const Number added = a.add(b);
      const Number printedSum = a + b;
      const Number subtracted = a.sub(b);
      const Number printedDifference = a - b;
      ASSERT_EQ(added.getCa2(), sum) << x << " + " << y;
      ASSERT_EQ(printedSum.getCa2(), sum) << x << " + " << y;
      ASSERT_EQ(subtracted.getCa2(), difference) << x << " - " << y;
      ASSERT_EQ(printedDifference.getCa2(), difference) << x << " - " << y;
      // The 64-bit sum is exact, so overflow is simply a value outside [-half, half).
      ASSERT_EQ(added.isOverflowAdd(a, b), x + y < -half || x + y >= half) << x << " + " << y;
      ASSERT_EQ(subtracted.isOverflowSub(a, b), x - y < -half || x - y >= half) << x << " - " << y;
    }
  }
}

TEST(ArithmeticExhaustive, EveryPairOfFourBitOperands) {
  checkEveryPair(4);
  // The carry row, checked here on the small width where it is cheap to print.
  for (std::int64_t x = -8; x < 8; ++x) {
    for (std::int64_t y = -8; y < 8; ++y) {
      const Number a = operand(twosComplement(x, 4));
      const Number b = operand(twosComplement(y, 4));
      const std::string block = printedBy([&] { a + b; });
      ASSERT_EQ(carryRowOf(block),
                reference::columnSum(twosComplement(x, 4), twosComplement(y, 4)).carries)
          << x << " + " << y;
    }
  }
}

TEST(ArithmeticExhaustive, EveryPairOfEightBitOperands) {
  checkEveryPair(8);
}

}  // namespace
