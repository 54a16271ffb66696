// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "console/input_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InputChecks, OutOfRangeIsTrueExactlyForLowerExtremes) {
  // These words are a 1 followed by nothing but zeros, the most negative value of their width.
  // 1000 is -8, and +8 does not fit in 4 bits.
  for (const std::string& word :
       {std::string("1"), std::string("10"), std::string("1000"), "1" + std::string(15, '0')}) {
    EXPECT_TRUE(outOfRange(word)) << word;
  }
  // A leading zero, a second 1, a foreign character or an empty word each rule it out.
  for (const char* word : {"0", "0000", "11", "1001", "01000", "", "10x0"}) {
    EXPECT_FALSE(outOfRange(word)) << word;
  }
}

TEST(InputChecks, OfferedWidthsAndConversionChoices) {
  for (const int width : {4, 8, 16}) {
    EXPECT_TRUE(isOfferedWidth(width));
  }
  // The empty optional stands for a reply that did not read as an integer, and must be refused
  // like a wrong number.
  for (const std::optional<int> width : {std::optional<int>{}, std::optional{0}, std::optional{-1},
                                         std::optional{5}, std::optional{32}}) {
    EXPECT_FALSE(isOfferedWidth(width));
  }
  for (const int choice : {-1, 1, 2, 3, 6}) {
    EXPECT_TRUE(isConversionChoice(choice)) << choice;
  }
  for (const std::optional<int> choice :
       {std::optional<int>{}, std::optional{0}, std::optional{-2}, std::optional{7}}) {
    EXPECT_FALSE(isConversionChoice(choice));
  }
}

}  // namespace
