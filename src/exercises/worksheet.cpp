// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/worksheet.h"

#include <cstddef>
#include <functional>
#include <sstream>
#include <vector>

#include "exercises/arithmetic_kinds.h"
#include "exercises/questions.h"
#include "exercises/sheet_exercises.h"
#include "number/number.h"
#include "number/procedure_output.h"
#include "number/random_generator.h"

namespace {

// Wide enough for sixteen handwritten bits.
const std::string kAnswerRoom(24, '_');
const std::string kOverflowRoom(4, '_');
// Room for the working between two exercises.
constexpr std::string_view kWorkingRoom = "\n\n\n";

std::string titleOf(const SheetExercise& exercise) {
  std::string title;
  switch (exercise.kind) {
    case SheetKind::kDecimalToCa2:
      title = "Conversione da decimale a Ca2";
      break;
    case SheetKind::kCa2ToDecimal:
      title = "Conversione da Ca2 a decimale";
      break;
    case SheetKind::kSignChange:
      title = "Cambiamento del segno";
      break;
    case SheetKind::kAddition:
      title = "Somma";
      break;
    case SheetKind::kSubtraction:
      title = "Sottrazione";
      break;
  }
  return title + " su " + std::to_string(exercise.width) + " bit";
}

const ArithmeticKind& arithmeticOf(const SheetExercise& exercise) {
  return exercise.kind == SheetKind::kSubtraction ? kSubtractionExercise : kAdditionExercise;
}

bool isArithmetic(const SheetExercise& exercise) {
  return exercise.kind == SheetKind::kAddition || exercise.kind == SheetKind::kSubtraction;
}

// The question line, ending where the answer goes.
std::string questionOf(const SheetExercise& exercise) {
  const Number& first = exercise.first;
  switch (exercise.kind) {
    case SheetKind::kDecimalToCa2:
      return decimalToCa2Question(first.getDec());
    case SheetKind::kCa2ToDecimal:
      return ca2ToDecimalQuestion(first.getCa2());
    case SheetKind::kSignChange:
      return signChangeQuestion(first.getBin());
    case SheetKind::kAddition:
    case SheetKind::kSubtraction:
      break;
  }
  return arithmeticQuestion(arithmeticOf(exercise), first, exercise.second) + " ";
}

// What the model's routines print while `print` runs, without the blank
// lines they print before and after it.
std::string printedBy(const std::function<void()>& print) {
  std::ostringstream text;
  {
    const procedure::Binding bound(text);
    print();
  }
  const std::string printed = text.str();
  const std::size_t first = printed.find_first_not_of('\n');
  if (first == std::string::npos) {
    return "";
  }
  return printed.substr(first, printed.find_last_not_of('\n') + 1 - first);
}

// The answer after the question, and the lines the dialogue prints when the
// answer is wrong: the procedure, then for an operation the overflow verdict.
struct Solution {
  std::string answer;
  std::string procedure;
  std::string verdict;
};

Solution solutionOf(const SheetExercise& exercise) {
  Number number = exercise.first;
  Solution solution;
  switch (exercise.kind) {
    case SheetKind::kDecimalToCa2: {
      const auto value = static_cast<int>(number.getDec());
      // The silent routine prints its closing line, which the procedure ends with too.
      printedBy([&] { solution.answer = number.dec_ca2_noTxt(value); });
      solution.procedure = printedBy([&] { number.dec_ca2(value); });
      break;
    }
    case SheetKind::kCa2ToDecimal: {
      const std::string bits = number.getCa2();
      solution.answer = std::to_string(number.ca2_dec_noTxt(bits));
      solution.procedure = printedBy([&] { number.ca2_dec(bits); });
      break;
    }
    case SheetKind::kSignChange: {
      const std::string bits = number.getBin();
      solution.answer = number.bin_ca2_noTxt(bits);
      solution.procedure = printedBy([&] { number.bin_ca2(bits, false); });
      break;
    }
    case SheetKind::kAddition:
    case SheetKind::kSubtraction: {
      const ArithmeticKind& kind = arithmeticOf(exercise);
      const Number& second = exercise.second;
      const Number result = kind.silent(number, second);
      solution.answer = result.getCa2();
      solution.verdict = overflowVerdict(kind, kind.overflowed(result, number, second));
      solution.procedure = printedBy([&] { kind.printed(number, second); });
      break;
    }
  }
  return solution;
}

std::string header(std::uint32_t seed, int count) {
  return "Velmora: scheda di esercizi\nSeme: " + std::to_string(seed) +
         "\nEsercizi: " + std::to_string(count) + "\n\nNome: " + std::string(40, '_') +
         "\n\nClasse: " + std::string(16, '_') + "\n\n\n";
}

std::string posed(std::size_t number, const SheetExercise& exercise) {
  std::string text = std::to_string(number) + ". " + titleOf(exercise) + "\n" +
                     questionOf(exercise) + kAnswerRoom + "\n";
  if (isArithmetic(exercise)) {
    text += std::string(kOverflowQuestion) + " " + kOverflowRoom + "\n";
  }
  return text;
}

std::string solved(std::size_t number, const SheetExercise& exercise) {
  const Solution solution = solutionOf(exercise);
  std::string text = std::to_string(number) + ". " + titleOf(exercise) +
                     "\nRisposta: " + questionOf(exercise) + solution.answer + "\n";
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
  generator.fixSeed(seed);
  const generator::Binding bound(generator);
  const std::vector<SheetExercise> exercises = drawSheetExercises(count);
  std::string sheet = header(seed, count);
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    sheet += posed(i + 1, exercises[i]) + std::string(kWorkingRoom);
  }
  sheet += "\fSoluzioni\nSeme: " + std::to_string(seed) + "\n";
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    sheet += "\n\n" + solved(i + 1, exercises[i]);
  }
  return sheet;
}
