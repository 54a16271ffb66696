// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue/score.h"

#include <ostream>
#include <string_view>

#include "io/console.h"

namespace {

// Ties a kind to its printed name, so the summary's order need not follow the enumerators' values.
struct KindName {
  ExerciseKind kind;
  std::string_view name;
};

// The summary's order and words: the exercise menus', conversions first.
constexpr std::array<KindName, kExerciseKinds> kSummaryOrder{{
    {ExerciseKind::kDecimalToCa2, "Decimale (intero) - Compl. a 2 (binario intero)"},
    {ExerciseKind::kCa2ToDecimal, "Compl. a 2 (binario intero) - Decimale (intero)"},
    {ExerciseKind::kAddition, "Somma"},
    {ExerciseKind::kSubtraction, "Sottrazione"},
    {ExerciseKind::kSignChange, "Operazione di cambiamento del segno"},
}};

// The enumerator's value is the position in byKind_; at() throws if it ever falls outside
// kExerciseKinds.
std::size_t indexOf(ExerciseKind kind) {
  return static_cast<std::size_t>(kind);
}

}  // namespace

void ConsoleScore::marked(const Mark& mark) {
  // One pass updates the mark's own kind and the total together, so the total stays the sum of the
  // kinds. After two successes and a failure, the line reads "2 su 3".
  for (Tally* tally : {&byKind_.at(indexOf(mark.kind)), &total_}) {
    tally->successes += mark.success ? 1 : 0;
    ++tally->done;
  }
  console::out() << "Punteggio: " << total_.successes << " su " << total_.done << "\n";
}

void ConsoleScore::printSummary() const {
  // With no exercise marked, the session ends without even the heading.
  if (total_.done == 0) {
    return;
  }
  std::ostream& out = console::out();
  out << "\nRiepilogo degli esercizi\n";
  for (const auto& [kind, name] : kSummaryOrder) {
    const Tally& tally = byKind_.at(indexOf(kind));
    // Kinds never tried are left out, while a kind tried without success still shows, as in "0 su
    // 2".
    if (tally.done > 0) {
      out << name << ": " << tally.successes << " su " << tally.done << "\n";
    }
  }
  out << "Totale: " << total_.successes << " su " << total_.done << "\n";
}
