// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue/score.h"

#include <ostream>
#include <string_view>

#include "io/console.h"
#include "language/catalogue.h"

namespace {

struct KindName {
  ExerciseKind kind;
  std::string_view language::Catalogue::*name;
};

// The summary's order, the exercise menus', conversions first; the words
// are the catalogue's.
constexpr std::array<KindName, kExerciseKinds> kSummaryOrder{{
    {ExerciseKind::kDecimalToCa2, &language::Catalogue::summaryDecimalToCa2},
    {ExerciseKind::kCa2ToDecimal, &language::Catalogue::summaryCa2ToDecimal},
    {ExerciseKind::kAddition, &language::Catalogue::summaryAddition},
    {ExerciseKind::kSubtraction, &language::Catalogue::summarySubtraction},
    {ExerciseKind::kSignChange, &language::Catalogue::summarySignChange},
}};

std::size_t indexOf(ExerciseKind kind) {
  return static_cast<std::size_t>(kind);
}

}  // namespace

void ConsoleScore::marked(const Mark& mark) {
  for (Tally* tally : {&byKind_.at(indexOf(mark.kind)), &total_}) {
    tally->successes += mark.success ? 1 : 0;
    ++tally->done;
  }
  console::out() << texts().scoreLine(total_.successes, total_.done);
}

void ConsoleScore::printSummary() const {
  if (total_.done == 0) {
    return;
  }
  std::ostream& out = console::out();
  out << texts().summaryHeading;
  for (const auto& [kind, name] : kSummaryOrder) {
    const Tally& tally = byKind_.at(indexOf(kind));
    if (tally.done > 0) {
      out << texts().summaryLine(texts().*name, tally.successes, tally.done);
    }
  }
  out << texts().totalLine(total_.successes, total_.done);
}
