// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// --punteggio: the score on the console. After each marked exercise, the
// line "Punteggio: R su N" (R completed with success of the N done in the
// session); when the session ends, a summary of each kind done and the total.
#pragma once

#include <array>
#include <cstddef>

#include "exercises/marks.h"

class ConsoleScore : public MarkListener {
 public:
  // Counts `mark` and prints the score so far.
  void marked(const Mark& mark) override;

  // Prints, when any exercise was marked, a line end, "Riepilogo degli
  // esercizi", one line per kind done, in the order the exercise menus offer
  // them, and "Totale: R su N".
  void printSummary() const;

 private:
  struct Tally {
    int successes = 0;
    int done = 0;
  };

  std::array<Tally, kExerciseKinds> byKind_{};
  Tally total_;
};
