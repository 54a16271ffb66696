#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "number/number.h"

namespace {

TEST(RandomOperands, BitStringTakesOneDrawPerBitLeftmostFirst) {
  const Number number;
  std::srand(7);
  const std::string drawn = number.buildOp(8);
  const int next = std::rand();

  std::srand(7);
  std::string expected;
  for (int i = 0; i < 8; ++i) {
    expected += static_cast<char>('0' + std::rand() % 2);
  }
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(next, std::rand());
}

TEST(RandomOperands, CountsBelowOneGiveOneBitWithoutDrawing) {
  const Number number;
  for (const int count : {0, -3}) {
    std::srand(9);
    EXPECT_EQ(number.buildOp(count), "1");
    const int next = std::rand();
    std::srand(9);
    EXPECT_EQ(next, std::rand());
  }
  std::srand(9);
  const std::string one = number.buildOp(1);
  EXPECT_TRUE(one == "0" || one == "1");
}

TEST(RandomOperands, DecimalDrawsFillTheRangeOfTheirWidth) {
  const Number number;
  std::srand(3);
  for (const auto& [width, type, lowest, highest] :
       {std::tuple{4, 2, -8, 7}, std::tuple{8, 2, -128, 127}, std::tuple{4, 1, 0, 15}}) {
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) {
      const int value = number.buildOpDec(width, type);
      ASSERT_GE(value, lowest);
      ASSERT_LE(value, highest);
      seen.insert(value);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(highest - lowest + 1)) << width;
  }
  for (int i = 0; i < 20000; ++i) {
    const int value = number.buildOpDec(16, 2);
    ASSERT_GE(value, -32768);
    ASSERT_LE(value, 32767);
  }
}

TEST(RandomOperands, DecimalDrawIsOneRandRemainder) {
  const Number number;
  std::srand(5);
  const int drawn = number.buildOpDec(8, 2);
  const int next = std::rand();
  std::srand(5);
  EXPECT_EQ(drawn, std::rand() % 256 - 128);
  EXPECT_EQ(next, std::rand());
}

}  // namespace
