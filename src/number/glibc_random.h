// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// A pseudo-random generator that reproduces glibc's srand/rand bit for bit:
// the additive feedback generator r[i] = r[i-3] + r[i-31] (mod 2^32), seeded
// by a Lehmer sequence, with the first 310 outputs discarded. Velmora draws
// from this instead of the C library's rand, so an exercise drawn at a given
// second is the same on Linux, Windows, macOS and in a browser.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

class GlibcRandom {
 public:
  static constexpr int kMax = 2147483647;

  // As if seeded with 1, like a C library generator nobody has seeded.
  GlibcRandom() { seed(1); }
  explicit GlibcRandom(unsigned seedValue) { seed(seedValue); }

  void seed(unsigned seedValue);
  // The next value, from 0 to kMax.
  int next();

 private:
  static constexpr std::size_t kDegree = 31;
  static constexpr std::size_t kSeparation = 3;

  std::array<std::uint32_t, kDegree> state_{};
  std::size_t front_ = kSeparation;
  std::size_t rear_ = 0;
};
