// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>

#include "number/number.h"
#include "support/dialogue.h"
#include "support/numbers.h"

namespace {

// Checks the conversions that print their working, comparing both the returned value and the text
// captured by printedBy. Decimal to two's complement goes through repeated division and, for
// negative values, a sign change; the way back undoes the sign and adds up weighted bits. Small
// widths are compared with the whole printed text, while the wide cases, up to 64 bits, check the
// value, the last weight lines and the closing line. The headings below are shared by the expected
// texts.
const std::string kDecCa2Heading = "\n--- PROCEDIMENTO CONVERSIONE DEC-CA2 ---\n\n";
const std::string kCa2DecHeading = "\n--- PROCEDIMENTO CONVERSIONE CA2-DEC ---\n\n";
const std::string kSignChangeHeading =
    "\n--- PROCEDIMENTO OPERAZIONE UNARIA DI CAMBIAMENTO DEL SEGNO ---\n\n";

// The remainders of 5 read from last to first give 101, which is extended to 0101 before the sign
// change. Flipping gives 1010, and adding 1 gives 1011.
TEST(StepByStepConversions, DecimalToCa2OfMinusFivePrintsTheWholeProcedure) {
  Number number = ofWidth(4);
  std::string result;
  const std::string printed = printedBy([&] { result = number.dec_ca2(-5); });
  EXPECT_EQ(printed, kDecCa2Heading +
                         "\t--- 1^ Passaggio ---\n"
                         "\t--- PROCEDIMENTO CONVERSIONE DEC-BIN DEL VALORE ASSOLUTO ---\n\n"
                         "5 / 2 = 2 --> R = 1\n"
                         "2 / 2 = 1 --> R = 0\n"
                         "1 / 2 = 0 --> R = 1\n"
                         "\nDec: 5 --> Bin: 101\n\n"
                         "\t--- 2^ Passaggio ---\n\n" +
                         kSignChangeHeading +
                         "\n0 --> 1\n1 --> 0\n0 --> 1\n1 --> 0\n\n"
                         "1010 + 1 = 1011\n"
                         "\nn: 0101 --> -n: 1011\n\n"
                         "\nDec: -5 --> Ca2: 1011\n");
  EXPECT_EQ(result, "1011");
  // The record keeps the absolute value's bits, extended to the width, as a side effect of
  // converting a negative number.
  EXPECT_EQ(number.getBin(), "0101");
}

// The leading 1 selects the sign change first: 1011 becomes 0101, whose weights are added from the
// rightmost bit as 1 + 0 + 4 + 0 = 5, and the result is then negated.
TEST(StepByStepConversions, Ca2ToDecimalOf1011PrintsTheWholeProcedure) {
  Number number = ofWidth(4);
  std::int64_t result = 0;
  const std::string printed = printedBy([&] { result = number.ca2_dec("1011"); });
  EXPECT_EQ(printed, kCa2DecHeading +
                         "\t--- 1^ Passaggio ---\n"
                         "\t--- PROCEDIMENTO OPERAZIONE UNARIA DI CAMBIAMENTO DEL SEGNO ---\n\n"
                         "\n1 --> 0\n0 --> 1\n1 --> 0\n1 --> 0\n\n"
                         "0100 + 1 = 0101\n"
                         "\t--- 2^ Passaggio ---\n"
                         "\t--- PROCEDIMENTO DI CALCOLO DEL VALORE ASSOLUTO ---\n\n"
                         "1 * (2^0) = 1\n0 * (2^1) = 0\n1 * (2^2) = 4\n0 * (2^3) = 0\n"
                         "\nLa somma dei resti e' pari a 5\n"
                         "\nCa2: 1011 --> Dec: -5\n");
  EXPECT_EQ(result, -5);
  EXPECT_EQ(number.getBin(), "0101");
}

TEST(StepByStepConversions, NonNegativeValuesPrintNoStepHeadings) {
  Number number = ofWidth(4);
  // Zero needs no division, so the binary line has no digits, yet the final result is still
  // extended to four zeros.
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(number.dec_ca2(0), "0000"); }),
            kDecCa2Heading + "\nDec: 0 --> Bin: \n\n\nDec: 0 --> Ca2: 0000\n");
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(number.dec_ca2(7), "0111"); }),
            kDecCa2Heading +
                "7 / 2 = 3 --> R = 1\n3 / 2 = 1 --> R = 1\n1 / 2 = 0 --> R = 1\n"
                "\nDec: 7 --> Bin: 111\n\n\nDec: 7 --> Ca2: 0111\n");
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(number.ca2_dec("0111"), 7); }),
            kCa2DecHeading +
                "1 * (2^0) = 1\n1 * (2^1) = 2\n1 * (2^2) = 4\n0 * (2^3) = 0\n"
                "\nLa somma dei resti e' pari a 7\n\nCa2: 0111 --> Dec: 7\n");
  // Only the negative path stores the absolute value, so after three non-negative conversions on
  // the same record the field is still empty.
  EXPECT_EQ(number.getBin(), "");
}

TEST(StepByStepConversions, DecimalToBinaryOfZeroHasNoDigits) {
  const Number number = ofWidth(4);
  // The starting text differs from the expected empty string, so the last check shows that dec_bin
  // really returned an empty result.
  std::string digits = "unset";
  EXPECT_EQ(printedBy([&] { digits = number.dec_bin(0); }), "\nDec: 0 --> Bin: \n\n");
  EXPECT_EQ(digits, "");
}

// The lowest value has no positive counterpart in its width. Flipping 1000 gives 0111, and adding
// 1 gives 1000 again, so the magnitude must be read as plain binary: the top bit weighs 8, and the
// sign is applied afterwards to reach -8.
TEST(StepByStepConversions, LowerExtremesConvertToThemselvesAndBack) {
  Number four = ofWidth(4);
  std::string printed = printedBy([&] { EXPECT_EQ(four.dec_ca2(-8), "1000"); });
  EXPECT_NE(printed.find("\nDec: 8 --> Bin: 1000\n"), std::string::npos);
  EXPECT_NE(printed.find("0111 + 1 = 1000\n"), std::string::npos);

  printed = printedBy([&] { EXPECT_EQ(four.ca2_dec("1000"), -8); });
  EXPECT_NE(printed.find("0111 + 1 = 1000\n"), std::string::npos);
  EXPECT_NE(printed.find("0 * (2^0) = 0\n0 * (2^1) = 0\n0 * (2^2) = 0\n1 * (2^3) = 8\n"),
            std::string::npos);
  EXPECT_NE(printed.find("\nCa2: 1000 --> Dec: -8\n"), std::string::npos);

  Number eight = ofWidth(8);
  printed = printedBy([&] { EXPECT_EQ(eight.ca2_dec("10000000"), -128); });
  EXPECT_NE(printed.find("1 * (2^7) = 128\n\nLa somma"), std::string::npos);
}

// The flag set to true leaves out the heading and the closing line, keeping only the flips and the
// increment; ca2_bin prints that same short form. Negating 0000 flips it to 1111, and the carry
// from adding 1 is dropped to stay at four bits.
TEST(StepByStepConversions, SignChangeBlockQuietAndFull) {
  const Number number = ofWidth(4);
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(number.bin_ca2("0110", true), "1010"); }),
            "\n0 --> 1\n1 --> 0\n1 --> 0\n0 --> 1\n\n1001 + 1 = 1010\n");
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(number.bin_ca2("0000", false), "0000"); }),
            kSignChangeHeading +
                "\n0 --> 1\n0 --> 1\n0 --> 1\n0 --> 1\n\n1111 + 1 = 0000\n"
                "\nn: 0000 --> -n: 0000\n\n");
  EXPECT_EQ(printedBy([&] { EXPECT_EQ(number.ca2_bin("1011"), "0101"); }),
            "\n1 --> 0\n0 --> 1\n1 --> 0\n1 --> 0\n\n0100 + 1 = 0101\n");
}

// A sign bit followed by `count` copies of another bit. Built by appending:
// GCC 12 at -O3 misreads prepending to a temporary string as an overlapping copy.
std::string signThen(char sign, std::size_t count, char rest) {
  std::string bits(1, sign);
  bits.append(count, rest);
  return bits;
}

// The last field is a piece of text expected somewhere in the output. It covers the highest weight
// and, in the wider cases, the total, where a type that is too narrow would show.
struct WideCase {
  std::string bits;
  std::int64_t value;
  const char* lastWeightLine;
};

class WideCa2ToDecimalTest : public testing::TestWithParam<WideCase> {};

TEST_P(WideCa2ToDecimalTest, ConvertsExactlyUpTo64Bits) {
  const WideCase& c = GetParam();
  // The width comes from the length of the string, so no case gets cut or extended by the
  // constructor.
  Number number(static_cast<int>(c.bits.size()), Number::kTwosComplement, c.bits);
  std::int64_t result = 0;
  const std::string printed = printedBy([&] { result = number.ca2_dec(c.bits); });
  EXPECT_EQ(result, c.value);
  EXPECT_NE(printed.find(c.lastWeightLine), std::string::npos) << printed;
  const std::string closing = "\nCa2: " + c.bits + " --> Dec: " + std::to_string(c.value) + "\n";
  EXPECT_TRUE(printed.ends_with(closing)) << printed;
}

// The magnitudes at the edges do not fit the signed type of their width: a 1 followed by 63 zeros
// has magnitude 9223372036854775808, one more than INT64_MAX, although the negated result fits as
// INT64_MIN. Thirty-two ones are -1, whose magnitude is 1, so the top weight line shows a 0 bit.
INSTANTIATE_TEST_SUITE_P(
    Cases, WideCa2ToDecimalTest,
    testing::Values(
        WideCase{std::string(32, '1'), -1, "0 * (2^31) = 0\n\nLa somma dei resti e' pari a 1\n"},
        WideCase{signThen('1', 31, '0'), -2147483648LL,
                 "1 * (2^31) = 2147483648\n\nLa somma dei resti e' pari a 2147483648\n"},
        WideCase{signThen('0', 31, '1'), 2147483647,
                 "0 * (2^31) = 0\n\nLa somma dei resti e' pari a 2147483647\n"},
        WideCase{signThen('1', 63, '0'), INT64_MIN,
                 "1 * (2^63) = 9223372036854775808\n\n"
                 "La somma dei resti e' pari a 9223372036854775808\n"},
        WideCase{signThen('0', 63, '1'), INT64_MAX,
                 "1 * (2^62) = 4611686018427387904\n0 * (2^63) = 0\n\n"
                 "La somma dei resti e' pari a 9223372036854775807\n"},
        WideCase{"1", -1, "1 * (2^0) = 1\n"}, WideCase{"0", 0, "0 * (2^0) = 0\n"}));

}  // namespace
