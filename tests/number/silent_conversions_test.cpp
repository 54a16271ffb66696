// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "number/number.h"
#include "support/dialogue.h"
#include "support/numbers.h"

namespace {

// Checks the conversions with the _noTxt suffix, first on fixed examples and then against the
// routines that print their working. The examples show that dec_ca2_noTxt still prints its result
// line, while the others tested for output print nothing. expectTwinsAgree runs both routines on
// one value and compares them with each other and with twosComplement, over every value of the
// small widths and a sample of 16 bits.
TEST(SilentConversions, DecimalToCa2PrintsOnlyItsResultLine) {
  Number number = ofWidth(8);
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(number.dec_ca2_noTxt(-5), "11111011"); }),
            "\nDec: -5 --> Ca2: 11111011\n");
  EXPECT_EQ(number.getBin(), "00000101");

  Number positive = ofWidth(8);
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(positive.dec_ca2_noTxt(5), "00000101"); }),
            "\nDec: 5 --> Ca2: 00000101\n");
  EXPECT_EQ(positive.getBin(), "");

  Number four = ofWidth(4);
  printedBy([&] { EXPECT_EQ(four.dec_ca2_noTxt(-8), "1000"); });
}

// The width is a minimum here: 5 gains zeros up to eight digits, but at width 2 it keeps all three
// digits, 101.
TEST(SilentConversions, DecimalToBinaryExtendsButNeverCuts) {
  EXPECT_EQ(ofWidth(4).dec_bin_noTxt(0), "0000");
  EXPECT_EQ(ofWidth(8).dec_bin_noTxt(5), "00000101");
  EXPECT_EQ(ofWidth(2).dec_bin_noTxt(5), "101");
}

TEST(SilentConversions, SmallCasesPrintNothing) {
  Number number = ofWidth(4);
  const std::string printed = printedBy([&] {
    EXPECT_EQ(number.ca2_dec_noTxt("1000"), -8);
    EXPECT_EQ(number.ca2_dec_noTxt("0111"), 7);
    EXPECT_EQ(number.ca2_dec_noTxt("1111"), -1);
    EXPECT_EQ(number.ca2_dec_noTxt("0000"), 0);
    EXPECT_EQ(number.bin_ca2_noTxt("0000"), "0000");
    EXPECT_EQ(number.bin_ca2_noTxt("1000"), "1000");
    EXPECT_EQ(number.bin_ca2_noTxt("0001"), "1111");
  });
  EXPECT_EQ(printed, "");
}

// Each silent routine must answer what its step-by-step twin answers, and
// both must agree with an independent computation.
void expectTwinsAgree(int width, std::int64_t value) {
  const std::string bits = twosComplement(value, width);
  // Conversions can store a binary string in their Number, so each side has its own record and the
  // getBin comparison cannot pass through shared state.
  Number silent = ofWidth(width);
  Number printing = ofWidth(width);

  EXPECT_EQ(silent.ca2_dec_noTxt(bits), value) << bits;
  EXPECT_EQ(printing.ca2_dec(bits), value) << bits;
  EXPECT_EQ(silent.getBin(), printing.getBin()) << bits;
  EXPECT_EQ(silent.bin_dec_noTxt(bits), printing.bin_dec(bits)) << bits;

  // At the lowest value the negation wraps: for -8 on four bits, 8 is written 1000, the same
  // pattern.
  const std::string negated = twosComplement(-value, width);
  EXPECT_EQ(silent.bin_ca2_noTxt(bits), negated) << bits;
  EXPECT_EQ(printing.bin_ca2(bits, false), negated) << bits;
  EXPECT_EQ(silent.ca2_bin_noTxt(bits), printing.ca2_bin(bits)) << bits;

  const auto small = static_cast<int>(value);
  // Fresh records keep the binary strings left by the conversions above out of the comparison
  // below.
  Number silentDec = ofWidth(width);
  Number printingDec = ofWidth(width);
  EXPECT_EQ(silentDec.dec_ca2_noTxt(small), bits) << value;
  EXPECT_EQ(printingDec.dec_ca2(small), bits) << value;
  EXPECT_EQ(silentDec.getBin(), printingDec.getBin()) << value;
  if (value >= 0) {
    std::string digits = printing.dec_bin(small);
    const auto wanted = static_cast<std::size_t>(width);
    // dec_bin returns bare digits, so they are padded before comparing: 5 at width 4 gains one
    // zero, and 0 gains four. Taking the minimum keeps the unsigned subtraction from going below
    // zero.
    digits.insert(0, wanted - std::min(wanted, digits.size()), '0');
    EXPECT_EQ(silent.dec_bin_noTxt(small), digits) << value;
  }
}

TEST(SilentConversions, AgreeWithTheirTwinsOnEveryValueOfWidthsOneToEight) {
  for (int width = 1; width <= 8; ++width) {
    const std::int64_t half = std::int64_t{1} << (width - 1);
    for (std::int64_t value = -half; value < half; ++value) {
      expectTwinsAgree(width, value);
    }
  }
}

TEST(SilentConversions, AgreeWithTheirTwinsOnASampleOfSixteenBits) {
  for (std::int64_t value = -32768; value < 32768; value += 97) {
    expectTwinsAgree(16, value);
  }
  // Steps of 97 from -32768 pass over -1, 0, 1 and 32767, so these are checked by name.
  for (const std::int64_t extreme : {-32768, -1, 0, 1, 32767}) {
    expectTwinsAgree(16, extreme);
  }
}

}  // namespace
