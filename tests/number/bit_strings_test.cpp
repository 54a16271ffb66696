// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/bit_strings.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Pins bits::outOfRange to words made of a 1 followed only by zeros, such as 1000; the empty word,
// leading zeros and non-binary characters give false.
TEST(BitStrings, OutOfRangeIsTrueExactlyForLowerExtremes) {
  for (const std::string& word :
       {std::string("1"), std::string("10"), std::string("1000"), "1" + std::string(15, '0')}) {
    EXPECT_TRUE(bits::outOfRange(word)) << word;
  }
  for (const char* word : {"0", "0000", "11", "1001", "01000", "", "10x0"}) {
    EXPECT_FALSE(bits::outOfRange(word)) << word;
  }
}

}  // namespace
