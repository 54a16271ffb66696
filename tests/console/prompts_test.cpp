// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "console/prompts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "language/catalogue.h"

namespace {

// The conversion menus offer 1 and 2 but have always taken up to 6, and -1.
TEST(Prompts, ConversionMenusTakeMinusOneAndOneToSix) {
  for (const int choice : {-1, 1, 2, 3, 6}) {
    EXPECT_FALSE(conversionChoiceRefusal(choice)) << choice;
  }
  for (const std::optional<int> choice :
       {std::optional<int>{}, std::optional{0}, std::optional{-2}, std::optional{7}}) {
    EXPECT_EQ(conversionChoiceRefusal(choice), std::string(language::italian().noSuchChoice));
  }
}

}  // namespace
