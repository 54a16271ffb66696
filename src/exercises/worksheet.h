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

// worksheet(), as a program that writes sheets holds it.
using WorksheetWriter = std::string (*)(std::uint32_t seed, int count,
                                        const language::Catalogue& catalogue);

// The program's worksheet(), or none: the browser edition's tutor writes no
// sheet, so that a visit to the tutor downloads none of the sheet's code (the
// page fetches a program that writes them only at ?scheda=). Which it is, is
// the one file that defines this function, linked by the program.
WorksheetWriter worksheetWriter();
