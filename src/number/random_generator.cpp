// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/random_generator.h"

#include <optional>

#include "number/glibc_random.h"

namespace generator {
namespace {

std::time_t libraryTime() {
  return std::time(nullptr);
}

struct State {
  GlibcRandom random;
  std::optional<unsigned> owedSeed;
  Clock clock = libraryTime;
  bool fixed = false;
};

State& state() {
  static State instance;
  return instance;
}

}  // namespace

void reset() {
  state() = State{};
}

void setClock(Clock clock) {
  state().clock = clock != nullptr ? clock : libraryTime;
}

void seed(unsigned value) {
  state().owedSeed.reset();
  state().random.seed(value);
}

void fixSeed(unsigned value) {
  seed(value);
  state().fixed = true;
}

void reseedFromClock() {
  if (state().fixed) {
    return;
  }
  // The same conversion srand(time(NULL)) makes.
  state().owedSeed = static_cast<unsigned>(state().clock());
}

int draw() {
  State& s = state();
  if (s.owedSeed) {
    s.random.seed(*s.owedSeed);
    s.owedSeed.reset();
  }
  return s.random.next();
}

}  // namespace generator
