// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "number/glibc_random.h"
#include "number/number.h"
#include "number/random_generator.h"

namespace {

// A generator seeded with `seed`, in force while it lives.
class SeededGenerator {
 public:
  explicit SeededGenerator(unsigned seed) { generator_.seed(seed); }

 private:
  generator::Generator generator_;
  generator::Binding binding_{generator_};
};

// The draw order is itself the contract here (exercises must repeat for a
// given seed on every platform), so the expected values are rebuilt from the
// reference generator, one value per bit, leftmost bit first.
TEST(RandomOperands, BitStringTakesOneDrawPerBitLeftmostFirst) {
  const SeededGenerator seeded(7);
  const std::string drawn = Number().buildOp(8);
  const int next = generator::draw();

  GlibcRandom reference(7);
  std::string expected;
  for (int i = 0; i < 8; ++i) {
    expected += static_cast<char>('0' + reference.next() % 2);
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(next, reference.next());
}

TEST(RandomOperands, CountsBelowOneGiveOneBitWithoutDrawing) {
  for (const int count : {0, -3}) {
    const SeededGenerator seeded(9);
    EXPECT_EQ(Number().buildOp(count), "1");
    EXPECT_EQ(generator::draw(), GlibcRandom(9).next());
  }
  const SeededGenerator seeded(9);
  const std::string one = Number().buildOp(1);
  EXPECT_TRUE(one == "0" || one == "1");
}

TEST(RandomOperands, DecimalDrawsFillTheRangeOfTheirWidth) {
  const SeededGenerator seeded(3);
  for (const auto& [width, type, lowest, highest] :
       {std::tuple{4, Number::kTwosComplement, -8, 7},
        std::tuple{8, Number::kTwosComplement, -128, 127},
        std::tuple{16, Number::kTwosComplement, -32768, 32767},
        std::tuple{4, Number::kPureBinary, 0, 15}}) {
    std::set<int> seen;
    for (int i = 0; i < 4000000 && seen.size() < static_cast<std::size_t>(highest - lowest + 1);
         ++i) {
      const int value = Number().buildOpDec(width, type);
      ASSERT_GE(value, lowest);
      ASSERT_LE(value, highest);
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(highest - lowest + 1)) << width;
  }
}

// A C library whose RAND_MAX is 32767 would make every 16-bit draw negative;
// Velmora's own generator must give both signs whatever the platform.
TEST(RandomOperands, SixteenBitDecimalDrawsTakeBothSignsOverManySeeds) {
  int negative = 0;
  int nonNegative = 0;
  for (unsigned seed = 1; seed <= 2000; ++seed) {
    const SeededGenerator seeded(seed);
    (Number().buildOpDec(16, Number::kTwosComplement) < 0 ? negative : nonNegative) += 1;
  }
  EXPECT_GT(negative, 800);
  EXPECT_GT(nonNegative, 800);
}

TEST(RandomOperands, DecimalDrawIsOneRemainder) {
  const SeededGenerator seeded(5);
  const int drawn = Number().buildOpDec(8, Number::kTwosComplement);
  const int next = generator::draw();
  GlibcRandom reference(5);
  EXPECT_EQ(drawn, reference.next() % 256 - 128);
  EXPECT_EQ(next, reference.next());
}

}  // namespace
