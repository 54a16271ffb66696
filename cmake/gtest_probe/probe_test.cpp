// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Links only when GoogleTest's libraries were built for the same C++ library:
// the comparison passes std::string across the library boundary.
#include <gtest/gtest.h>

#include <string>

TEST(Probe, LinksWithTheLibraries) {
  EXPECT_EQ(std::string("a"), "a");
}
