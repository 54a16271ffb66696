// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// --punteggio's listener on its own: the running score after each mark, and
// a summary in the exercise menus' order, whatever order the kinds came in.
#include "dialogue/score.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "exercises/marks.h"
#include "support/dialogue.h"

namespace {

using K = ExerciseKind;

Mark markOf(ExerciseKind kind, bool success) {
  Mark mark;
  mark.kind = kind;
  mark.success = success;
  return mark;
}

struct ScoreCase {
  const char* name;
  std::vector<Mark> marks;
  std::string lines;    // after each mark, in turn
  std::string summary;  // at the end
};

void PrintTo(const ScoreCase& c, std::ostream* out) {
  *out << c.name;
}

class ConsoleScoreTest : public testing::TestWithParam<ScoreCase> {};

TEST_P(ConsoleScoreTest, CountsEachMarkAndSumsUpByKind) {
  const ScoreCase& c = GetParam();
  ConsoleScore score;
  EXPECT_EQ(printedBy([&] {
              for (const Mark& mark : c.marks) {
                score.marked(mark);
              }
            }),
            c.lines);
  EXPECT_EQ(printedBy([&] { score.printSummary(); }), c.summary);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, ConsoleScoreTest,
    testing::Values(ScoreCase{"NoExercise", {}, "", ""},
                    ScoreCase{"OneFailure",
                              {markOf(K::kAddition, false)},
                              "Punteggio: 0 su 1\n",
                              "\nRiepilogo degli esercizi\nSomma: 0 su 1\nTotale: 0 su 1\n"},
                    // Marked last kind first: the summary keeps the menus' order and
                    // leaves out the kinds not done.
                    ScoreCase{"KindsInReverse",
                              {markOf(K::kSignChange, true), markOf(K::kSubtraction, false),
                               markOf(K::kSignChange, false), markOf(K::kCa2ToDecimal, true),
                               markOf(K::kDecimalToCa2, true)},
                              "Punteggio: 1 su 1\nPunteggio: 1 su 2\nPunteggio: 1 su 3\n"
                              "Punteggio: 2 su 4\nPunteggio: 3 su 5\n",
                              "\nRiepilogo degli esercizi\n"
                              "Decimale (intero) - Compl. a 2 (binario intero): 1 su 1\n"
                              "Compl. a 2 (binario intero) - Decimale (intero): 1 su 1\n"
                              "Sottrazione: 0 su 1\n"
                              "Operazione di cambiamento del segno: 1 su 2\n"
                              "Totale: 3 su 5\n"}),
    [](const testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

}  // namespace
