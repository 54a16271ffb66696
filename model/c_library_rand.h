// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The C library's srand/rand as glibc computes them (its TYPE_3 generator),
// written again from glibc's own description rather than taken from src/, so
// that a slip in Velmora's generator shows up as a difference against it.
#pragma once

#include <cstdint>
#include <vector>

namespace reference {

class CLibraryRand {
 public:
  // srand(seed): glibc seeds with 1 when asked for 0.
  explicit CLibraryRand(std::uint32_t seed);

  // rand(): the next value, from 0 to 2^31 - 1.
  std::int32_t next();

 private:
  // Every value the generator has made, the 344 of the seeding included:
  // r[i] = r[i - 31] + r[i - 3] (mod 2^32) needs only the last 31, but the
  // whole list keeps the recurrence as it is written.
  std::vector<std::uint32_t> r_;
};

}  // namespace reference
