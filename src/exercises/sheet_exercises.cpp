// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/sheet_exercises.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <utility>

#include "number/limits.h"
#include "number/random_generator.h"

namespace {

// A draw from 0 to `bound` - 1.
std::size_t drawBelow(std::size_t bound) {
  return static_cast<std::size_t>(generator::draw()) % bound;
}

// The five kinds in a drawn order (Fisher and Yates' shuffle).
std::array<SheetKind, kSheetKinds.size()> shuffledKinds() {
  std::array<SheetKind, kSheetKinds.size()> kinds{};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    kinds[i] = kSheetKinds[i].kind;
  }
  for (std::size_t i = kinds.size() - 1; i > 0; --i) {
    std::swap(kinds[i], kinds[drawBelow(i + 1)]);
  }
  return kinds;
}

// One exercise of `kind` at a drawn width of those the dialogue offers.
SheetExercise drawnExercise(SheetKind kind) {
  const auto& widths = limits::kOfferedWidths;
  SheetExercise exercise{kind, widths[drawBelow(widths.size())], {}, {}};
  rulesOf(kind).draw(exercise);
  return exercise;
}

}  // namespace

std::string identityOf(const SheetExercise& exercise) {
  return std::to_string(static_cast<int>(exercise.kind)) + "/" + std::to_string(exercise.width) +
         "/" + std::to_string(exercise.first.getDec()) + "/" + exercise.first.getCa2() + "/" +
         exercise.first.getBin() + "/" + exercise.second.getCa2();
}

std::vector<SheetExercise> drawSheetExercises(int count) {
  std::vector<SheetExercise> exercises;
  std::set<std::string> seen;
  std::array<SheetKind, kSheetKinds.size()> kinds{};
  for (int i = 0; i < count; ++i) {
    const auto place = static_cast<std::size_t>(i) % kSheetKinds.size();
    if (place == 0) {
      kinds = shuffledKinds();
    }
    // Each kind has tens of thousands of exercises over the three widths,
    // far more than the twenty a sheet of 100 asks of it, so this ends.
    SheetExercise exercise = drawnExercise(kinds[place]);
    while (!seen.insert(identityOf(exercise)).second) {
      exercise = drawnExercise(kinds[place]);
    }
    exercises.push_back(std::move(exercise));
  }
  return exercises;
}
