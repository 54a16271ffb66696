// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/glibc_random.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "model/c_library_rand.h"

namespace {

// Values glibc's rand() gives after srand(seed), fixed so that every
// platform checks against them.
TEST(GlibcRandom, KnownSequences) {
  GlibcRandom unseeded;
  EXPECT_EQ(unseeded.next(), 1804289383);
  EXPECT_EQ(unseeded.next(), 846930886);
  EXPECT_EQ(unseeded.next(), 1681692777);

  GlibcRandom zero(0);  // 0 seeds like 1
  EXPECT_EQ(zero.next(), 1804289383);

  GlibcRandom clockLike(1700000000);
  GlibcRandom again(1700000000);
  for (int i = 0; i < 100; ++i) {
    EXPECT_EQ(clockLike.next(), again.next());
  }
}

#ifdef __GLIBC__
TEST(GlibcRandom, MatchesTheCLibraryOverManySeedsAndDraws) {
  for (unsigned seed : {1u, 2u, 12345u, 1700000000u, 2147483647u, 2147483648u, 4294967295u}) {
    std::srand(seed);
    GlibcRandom ours(seed);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_EQ(ours.next(), std::rand()) << "seed " << seed << ", draw " << i;
    }
  }
  for (unsigned seed = 0; seed < 5000; seed += 7) {
    std::srand(seed);
    GlibcRandom ours(seed);
    ASSERT_EQ(ours.next(), std::rand()) << "seed " << seed;
  }
}

// The fuzz target rebuilds --seed's exercises from the reference model's
// own copy of the generator, which must be the C library's too.
TEST(GlibcRandom, TheReferenceModelMatchesTheCLibrary) {
  for (unsigned seed : {0u, 1u, 2u, 12345u, 2147483647u, 2147483648u, 4294967295u}) {
    std::srand(seed);
    reference::CLibraryRand model(seed);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_EQ(model.next(), std::rand()) << "seed " << seed << ", draw " << i;
    }
  }
}
#endif

TEST(GlibcRandom, TheReferenceModelSeedsZeroAsOne) {
  reference::CLibraryRand zero(0);
  EXPECT_EQ(zero.next(), 1804289383);
  EXPECT_EQ(zero.next(), 846930886);
}

}  // namespace
