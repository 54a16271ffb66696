// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// A worksheet to print (velmora --scheda): the exercises with room for the
// answers, then, from a new page, the key with every answer and the
// procedure the dialogue prints after a wrong one.
#pragma once

#include <cstdint>
#include <string>

#include "language/catalogue.h"

inline constexpr int kDefaultSheetExercises = 10;
inline constexpr int kMaxSheetExercises = 100;

// The whole sheet of `count` exercises (1 to kMaxSheetExercises) drawn from
// `seed`. It fixes the generator's seed, as --seed does, and draws from it:
// the same seed and count give the same text on every edition. The sheet and
// its key are written in `catalogue`'s language.
std::string worksheet(std::uint32_t seed, int count,
                      const language::Catalogue& catalogue = language::italian());
