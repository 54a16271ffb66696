// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "number/glibc_random.h"
#include "number/number.h"
#include "number/random_generator.h"

namespace {

// Checks how a Number stores its fields: bit strings fitted to the width at construction, setters
// that store text as given, and copies that do not share state. The type decides which of the two
// strings is filled, and the other stays empty. The last test covers a side effect of
// construction, the reseeding of the generator in force, using a clock the test controls through
// ticks.
struct NormalisationCase {
  int width;
  int type;
  const char* typed;
  const char* bin;
  const char* ca2;
};

class NormalisationTest : public testing::TestWithParam<NormalisationCase> {};

TEST_P(NormalisationTest, CutsOrExtendsToTheWidth) {
  const NormalisationCase& c = GetParam();
  const Number number(c.width, c.type, c.typed);
  EXPECT_EQ(number.getBin(), c.bin);
  EXPECT_EQ(number.getCa2(), c.ca2);
  EXPECT_EQ(number.getBit(), c.width);
  EXPECT_EQ(number.getType(), c.type);
}

// Short two's complement input repeats its first bit, so 101 becomes 1101, while pure binary gets
// zeros and becomes 0101. Long input keeps its leftmost bits: 110101 becomes 1101, not 0101. Type
// 3 is handled as two's complement, and width 0 leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalisationTest,
    testing::Values(NormalisationCase{4, Number::kPureBinary, "101", "0101", ""},
                    NormalisationCase{4, Number::kTwosComplement, "101", "", "1101"},
                    NormalisationCase{4, Number::kTwosComplement, "011", "", "0011"},
                    NormalisationCase{4, Number::kTwosComplement, "110101", "", "1101"},
                    NormalisationCase{4, Number::kPureBinary, "110101", "1101", ""},
                    NormalisationCase{8, Number::kTwosComplement, "1", "", "11111111"},
                    NormalisationCase{4, Number::kPureBinary, "1010", "1010", ""},
                    NormalisationCase{4, Number::kTwosComplement, "0110", "", "0110"},
                    NormalisationCase{4, 3, "101", "", "1101"},
                    NormalisationCase{0, Number::kTwosComplement, "101", "", ""}));

TEST(NumberRecord, FieldsNoConstructorSetsStartAtZero) {
  const Number blank;
  EXPECT_EQ(blank.getDec(), 0);
  EXPECT_EQ(blank.getBit(), 0);
  EXPECT_EQ(blank.getType(), 0);
  const Number decimal(-5);
  EXPECT_EQ(decimal.getDec(), -5);
  EXPECT_EQ(decimal.getBit(), 0);
  EXPECT_EQ(decimal.getBin(), "");
  EXPECT_EQ(decimal.getCa2(), "");
}

TEST(NumberRecord, SettersStoreStringsWithoutNormalising) {
  // The four-bit width makes both later strings a misfit, one too short and one too long, so any
  // fitting by the setters would show.
  Number number(4, Number::kTwosComplement, "0000");
  number.setCa2("1");
  number.setBin("10101");
  EXPECT_EQ(number.getCa2(), "1");
  EXPECT_EQ(number.getBin(), "10101");
}

TEST(NumberRecord, CopiesAreIndependentValues) {
  Number source(8, Number::kTwosComplement, "101");
  source.setBin("00000011");
  source.setDec(-3);

  Number copied(source);
  Number assigned;
  assigned = source;
  // Both ways of copying are checked, then changed, so that the final checks on source would
  // reveal shared strings.
  for (Number* copy : {&copied, &assigned}) {
    EXPECT_EQ(copy->getBin(), "00000011");
    EXPECT_EQ(copy->getCa2(), "11111101");
    EXPECT_EQ(copy->getDec(), -3);
    EXPECT_EQ(copy->getBit(), 8);
    EXPECT_EQ(copy->getType(), Number::kTwosComplement);
    copy->setCa2("0");
    copy->setBin("1");
  }
  EXPECT_EQ(source.getCa2(), "11111101");
  EXPECT_EQ(source.getBin(), "00000011");
}

std::time_t ticks = 0;
// A clock that moves one second on every reading.
std::time_t tickingClock() {
  return ++ticks;
}

// The reseed a construction owes is settled by the next draw: the draw gives
// what srand(clock) then rand() gives, for the clock read at the last
// construction, however many constructions came before it.
TEST(NumberRecord, EveryBitStringConstructionReseedsFromTheClock) {
  generator::Generator ticking(tickingClock);
  const generator::Binding binding(ticking);
  // The clock adds one before answering, so the two bit-string constructions read 1700000001 and
  // 1700000002. The second reading wins and replaces the seed 12345; the default-constructed
  // Number that makes the draw does not reseed.
  ticks = 1700000000;
  ticking.seed(12345);
  const Number first(4, Number::kTwosComplement, "1");
  const Number second(4, Number::kPureBinary, "1");
  const int drawn = Number().buildOpDec(30, Number::kPureBinary);
  // A 30-bit pure binary draw is the remainder of a single generator value by 2^30.
  EXPECT_EQ(drawn, GlibcRandom(1700000002).next() % (1 << 30));
#ifdef __GLIBC__
  std::srand(1700000002);
  EXPECT_EQ(drawn, std::rand() % (1 << 30));
#endif

  // A construction between two draws starts the sequence again.
  ticks = 1700000001;
  // Setting ticks back by one makes this construction read 1700000002 again, so the next draw must
  // repeat the earlier one.
  const Number third(4, Number::kTwosComplement, "1");
  EXPECT_EQ(Number().buildOpDec(30, Number::kPureBinary), drawn);
}

}  // namespace
