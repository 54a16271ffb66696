// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/worksheet.h"

#include <cstddef>
#include <string>
#include <vector>

#include "exercises/questions.h"
#include "exercises/sheet_exercises.h"
#include "number/random_generator.h"

namespace {

// Wide enough for sixteen handwritten bits.
const std::string kAnswerRoom(24, '_');
// Shorter than the answer room, since the overflow reply is a single digit.
const std::string kOverflowRoom(4, '_');
// Room for the working between two exercises.
constexpr std::string_view kWorkingRoom = "\n\n\n";

std::string titleOf(const SheetExercise& exercise) {
  // Gives, for example, "Somma su 8 bit". The title is a string_view, so it is turned into a
  // string before joining.
  return std::string(rulesOf(exercise.kind).title) + " su " + std::to_string(exercise.width) +
         " bit";
}

std::string header(std::uint32_t seed, int count) {
  return "Velmora: scheda di esercizi\nSeme: " + std::to_string(seed) +
         "\nEsercizi: " + std::to_string(count) + "\n\nNome: " + std::string(40, '_') +
         "\n\nClasse: " + std::string(16, '_') + "\n\n\n";
}

std::string posed(std::size_t number, const SheetExercise& exercise) {
  const SheetKindRules& rules = rulesOf(exercise.kind);
  std::string text = std::to_string(number) + ". " + titleOf(exercise) + "\n" +
                     rules.question(exercise) + kAnswerRoom + "\n";
  // A non-null `arithmetic` marks an addition or a subtraction, the two kinds that also ask about
  // overflow.
  if (rules.arithmetic != nullptr) {
    text += std::string(kOverflowQuestion) + " " + kOverflowRoom + "\n";
  }
  return text;
}

std::string solved(std::size_t number, const SheetExercise& exercise) {
  const SheetKindRules& rules = rulesOf(exercise.kind);
  const SheetSolution solution = rules.solve(exercise);
  // The question is repeated with the answer right after it, as in "Risposta: Ca2: 0110 --> Dec:
  // 6".
  std::string text = std::to_string(number) + ". " + titleOf(exercise) +
                     "\nRisposta: " + rules.question(exercise) + solution.answer + "\n";
  if (!solution.verdict.empty()) {
    text += solution.verdict + "\n";
  }
  return text + "Procedimento:\n" + solution.procedure + "\n";
}

}  // namespace

std::string worksheet(std::uint32_t seed, int count) {
  // A generator of the sheet's own: the same seed gives the same sheet
  // whatever was drawn before, and nothing outside is disturbed.
  generator::Generator generator;
  // Seeded before the first draw, because the whole choice of exercises follows from the seed and
  // the count.
  generator.fixSeed(seed);
  // Until the function returns, draws come from the local generator. The binding is declared after
  // it, so it is destroyed first and never outlives what it refers to.
  const generator::Binding bound(generator);
  // All exercises are drawn once, before any text is built, so the questions and the key are
  // written from the same values.
  const std::vector<SheetExercise> exercises = drawSheetExercises(count);
  std::string sheet = header(seed, count);
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    sheet += posed(i + 1, exercises[i]) + std::string(kWorkingRoom);
  }
  // The form feed starts a new page for the key. The seed is repeated there so that a key parted
  // from its sheet can still be matched to it.
  sheet += "\fSoluzioni\nSeme: " + std::to_string(seed) + "\n";
  // Counts from 1 over the same vector as the loop above, so entry 3 of the key solves exercise 3.
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    sheet += "\n\n" + solved(i + 1, exercises[i]);
  }
  return sheet;
}
