// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/glibc_random.h"

void GlibcRandom::seed(unsigned seedValue) {
  if (seedValue == 0) {
    seedValue = 1;
  }
  // The seed is stored as a signed 32-bit word, so seeds of 2^31 and more
  // start the Lehmer sequence from a negative value, exactly as in glibc.
  auto word = static_cast<std::int32_t>(seedValue);
  state_[0] = seedValue;
  for (std::size_t i = 1; i < kDegree; ++i) {
    // 16807 * word mod (2^31 - 1), by Schrage's method to stay within 32 bits.
    const std::int32_t hi = word / 127773;
    const std::int32_t lo = word % 127773;
    word = 16807 * lo - 2836 * hi;
    if (word < 0) {
      word += 2147483647;
    }
    state_[i] = static_cast<std::uint32_t>(word);
  }
  front_ = kSeparation;
  rear_ = 0;
  for (std::size_t i = 0; i < 10 * kDegree; ++i) {
    next();
  }
}

int GlibcRandom::next() {
  state_[front_] += state_[rear_];
  const std::uint32_t value = state_[front_] >> 1;
  front_ = (front_ + 1) % kDegree;
  rear_ = (rear_ + 1) % kDegree;
  return static_cast<int>(value);
}
