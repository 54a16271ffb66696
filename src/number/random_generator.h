// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The one random generator of the process, shared by every draw the
// exercises make. A three-argument Number reseeds it from the clock; the
// reseed is only recorded, and settled just before the next draw, since
// most constructions (every sum, every operand typed) are never followed by
// a draw and reseeding is far dearer than recording a number.
#pragma once

#include <ctime>

namespace generator {

using Clock = std::time_t (*)();

// Back to the state of a fresh process: as if seeded with 1, no reseed owed,
// the C library's clock, no fixed seed.
void reset();

// Replaces the time source of reseedFromClock; nullptr restores the C
// library's time(nullptr). Tests and the fuzzer pin the clock with it.
void setClock(Clock clock);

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

}  // namespace generator
