// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "score_checks.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "exercise_checks.h"
#include "procedure_checks.h"
#include "text_search.h"

namespace {

// Predicts what a session prints with --punteggio from the same session run without it, and
// compares the two whole. The marked exercises are taken from the unscored transcript; withScore
// copies that output and inserts the running score after each of them, and summaryOf supplies the
// closing table. Nothing is read out of the scored output except for the final comparison.
struct Tally {
  int successes = 0;
  int done = 0;
};

std::string scoreOf(const Tally& tally) {
  return std::to_string(tally.successes) + " su " + std::to_string(tally.done);
}

struct KindLine {
  QuestionKind kind;
  std::string_view name;
};

// The summary's order and names: the exercise menus'.
constexpr std::array<KindLine, 5> kSummary{{
    {QuestionKind::kDecimalToCa2, "Decimale (intero) - Compl. a 2 (binario intero)"},
    {QuestionKind::kCa2ToDecimal, "Compl. a 2 (binario intero) - Decimale (intero)"},
    {QuestionKind::kAddition, "Somma"},
    {QuestionKind::kSubtraction, "Sottrazione"},
    {QuestionKind::kSignChange, "Operazione di cambiamento del segno"},
}};

std::string summaryOf(const std::vector<MarkedExercise>& marked) {
  if (marked.empty()) {
    return {};
  }
  std::string summary = "\nRiepilogo degli esercizi\n";
  Tally total;
  // The total is added up from these rows, so an exercise is counted only if its kind is in
  // kSummary; one marked kOverflow would appear in no row and not in the total.
  for (const auto& [kind, name] : kSummary) {
    Tally tally;
    for (const MarkedExercise& exercise : marked) {
      if (exercise.kind == kind) {
        tally.successes += exercise.success ? 1 : 0;
        ++tally.done;
      }
    }
    // A kind with no marked exercise gets no row, rather than "0 su 0".
    if (tally.done > 0) {
      summary += std::string(name) + ": " + scoreOf(tally) + "\n";
    }
    total.successes += tally.successes;
    total.done += tally.done;
  }
  return summary + "Totale: " + scoreOf(total) + "\n";
}

// The output without --punteggio, with what --punteggio adds.
std::string withScore(std::string_view output, const std::vector<MarkedExercise>& marked) {
  std::string expected;
  std::size_t copied = 0;
  Tally running;
  for (const MarkedExercise& exercise : marked) {
    // The exercises must come in order of their ends, or this length would wrap. With ends at 10
    // and 25 it copies 0 to 10, a score, 10 to 25, then the second score.
    expected.append(output.substr(copied, exercise.end - copied));
    copied = exercise.end;
    running.successes += exercise.success ? 1 : 0;
    ++running.done;
    expected += "Punteggio: " + scoreOf(running) + "\n";
  }
  // With nothing marked this copies the whole output and the summary is empty, so the two sessions
  // must print the same.
  expected.append(output.substr(copied));
  return expected + summaryOf(marked);
}

}  // namespace

std::optional<std::string> firstScoreViolation(const Session& scored, const Session& unscored) {
  if (scored.status != unscored.status) {
    return "--punteggio changes the exit status from " + std::to_string(unscored.status) + " to " +
           std::to_string(scored.status);
  }
  const Transcript transcript{unscored.output, unscored.keys, unscored.peeks};
  const std::string expected = withScore(unscored.output, markedExercises(transcript));
  if (!text::same(expected, scored.output)) {
    return "--punteggio: the output is not the output without it with the score after each "
           "marked exercise and the summary at the end: " +
           firstDifference(expected, scored.output);
  }
  return std::nullopt;
}
