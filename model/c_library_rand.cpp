// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "model/c_library_rand.h"

namespace reference {

CLibraryRand::CLibraryRand(std::uint32_t seed) {
  if (seed == 0) {
    seed = 1;
  }
  // r[0] is the seed taken as a signed 32-bit word; r[1..30] follow it by
  // 16807 * r mod (2^31 - 1), computed in 64 bits with the sign kept, so a
  // seed of 2^31 or more starts from a negative value as glibc's does.
  std::int64_t word = static_cast<std::int32_t>(seed);
  r_.push_back(seed);
  for (int i = 1; i < 31; ++i) {
    word = (16807 * word) % 2147483647;
    if (word < 0) {
      word += 2147483647;
    }
    r_.push_back(static_cast<std::uint32_t>(word));
  }
  // r[31..33] copy r[0..2]; then the recurrence runs 310 more times before
  // the first value rand() returns.
  for (int i = 31; i < 34; ++i) {
    r_.push_back(r_[static_cast<std::size_t>(i - 31)]);
  }
  for (int i = 34; i < 344; ++i) {
    next();
  }
}

std::int32_t CLibraryRand::next() {
  const std::size_t i = r_.size();
  const std::uint32_t value = r_[i - 31] + r_[i - 3];
  r_.push_back(value);
  return static_cast<std::int32_t>(value >> 1);
}

}  // namespace reference
