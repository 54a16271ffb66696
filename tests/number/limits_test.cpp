// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/limits.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The optional argument lets an absent width be refused like any other; 5 and 32 show that neither
// nearby numbers nor further powers of two are accepted.
TEST(Limits, OfferedWidthsAreFourEightAndSixteenOnly) {
  for (const int width : {4, 8, 16}) {
    EXPECT_TRUE(limits::isOfferedWidth(width)) << width;
  }
  for (const std::optional<int> width : {std::optional<int>{}, std::optional{0}, std::optional{-1},
                                         std::optional{5}, std::optional{32}}) {
    EXPECT_FALSE(limits::isOfferedWidth(width));
  }
}

}  // namespace
