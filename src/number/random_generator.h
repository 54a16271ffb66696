// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The random generator the exercises draw from. A session binds its own (the
// console's Binding does), so two dialogues, one run inside the other or one
// after the other, each draw from their own state and nobody resets anything.
// A three-argument Number reseeds the generator in force from the clock; the
// reseed is only recorded, and settled just before the next draw, since most
// constructions (every sum, every operand typed) are never followed by a
// draw and reseeding is far dearer than recording a number.
#pragma once

#include <ctime>
#include <optional>

#include "number/glibc_random.h"

namespace generator {

using Clock = std::time_t (*)();

class Generator {
 public:
  // As a fresh process's generator: as if seeded with 1, no reseed owed, no
  // fixed seed, reading the C library's clock.
  Generator() : Generator(nullptr) {}
  // The same, reading `clock` instead (nullptr: the C library's
  // time(nullptr)). Tests and the fuzzer pin the clock with it.
  explicit Generator(Clock clock);

  // Seeds at once, dropping any reseed still owed.
  void seed(unsigned value);

  // Seeds once and for all: from now on reseedFromClock leaves the generator
  // alone and never reads the clock, so the draws depend on `value` alone
  // (velmora --seed=N: the same exercises for a whole class).
  void fixSeed(unsigned value);

  // Owes a reseed with the clock's value now, in whole seconds.
  void reseedFromClock();

  // The next value, from 0 to 2^31 - 1, after settling an owed reseed.
  int draw();

 private:
  GlibcRandom random_;
  std::optional<unsigned> owedSeed_;
  Clock clock_;
  bool fixed_ = false;
};

// Makes `generator` the one in force for as long as it lives. Bindings nest,
// the innermost in force, and are released innermost first; each restores
// the one it replaced. With none, each thread draws from a fresh generator
// of its own.
class Binding {
 public:
  explicit Binding(Generator& generator) noexcept;
  ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

 private:
  Generator* bound_;
  Generator* saved_;
};

// What the model asks of the generator in force.
void reseedFromClock();
int draw();

}  // namespace generator
