// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/sheet_kinds.h"

#include <cstddef>
#include <functional>
#include <sstream>

#include "exercises/drawn_numbers.h"
#include "exercises/questions.h"
#include "number/procedure_output.h"

namespace {

// What the model's routines print while `print` runs, without the blank
// lines they print before and after it.
std::string printedBy(const std::function<void()>& print) {
  std::ostringstream text;
  {
    // The inner block ends the binding before `text` is read, and `text` is declared outside it so
    // as to outlive the binding.
    const procedure::Binding bound(text);
    print();
  }
  const std::string printed = text.str();
  const std::size_t first = printed.find_first_not_of('\n');
  // Covers output that is empty or made of line ends alone: substr would throw std::out_of_range
  // for a start of npos.
  if (first == std::string::npos) {
    return "";
  }
  // Only the outer line ends go; blank lines inside the text stay. For "\n\nab\n" the first kept
  // index is 2 and the last is 3, so the length is 3 + 1 - 2 = 2, which gives "ab".
  return printed.substr(first, printed.find_last_not_of('\n') + 1 - first);
}

void drawValue(SheetExercise& exercise) {
  exercise.first = drawnValue(exercise.width);
}

void drawTwosComplement(SheetExercise& exercise) {
  exercise.first = drawnBits(exercise.width, Number::kTwosComplement);
}

// These bits go to `bin`, because signChange and solveSignChange read them with getBin. The draw,
// question and solver of a row must agree on the field.
void drawPureBinary(SheetExercise& exercise) {
  exercise.first = drawnBits(exercise.width, Number::kPureBinary);
}

void drawOperands(SheetExercise& exercise) {
  exercise.first = drawnBits(exercise.width, Number::kTwosComplement);
  exercise.second = drawnBits(exercise.width, Number::kTwosComplement);
}

std::string decimalToCa2(const SheetExercise& exercise) {
  return decimalToCa2Question(exercise.first.getDec());
}

std::string ca2ToDecimal(const SheetExercise& exercise) {
  return ca2ToDecimalQuestion(exercise.first.getCa2());
}

std::string signChange(const SheetExercise& exercise) {
  return signChangeQuestion(exercise.first.getBin());
}

// Needs a kind whose row has a non-null `arithmetic`. The space is added because the arithmetic
// question ends at its equals sign, while the other questions bring their own.
std::string operation(const SheetExercise& exercise) {
  return arithmeticQuestion(*rulesOf(exercise.kind).arithmetic, exercise.first, exercise.second) +
         " ";
}

SheetSolution solveDecimalToCa2(const SheetExercise& exercise) {
  // A copy, so that the exercise stays as drawn whatever the conversion routines do to their
  // Number.
  Number number = exercise.first;
  const auto value = static_cast<int>(number.getDec());
  SheetSolution solution;
  // The silent routine prints its closing line, which the procedure ends with too.
  printedBy([&] { solution.answer = number.dec_ca2_noTxt(value); });
  // A capture of its own, so the closing line of the silent routine is not in the procedure twice.
  solution.procedure = printedBy([&] { number.dec_ca2(value); });
  return solution;
}

SheetSolution solveCa2ToDecimal(const SheetExercise& exercise) {
  Number number = exercise.first;
  const std::string bits = number.getCa2();
  SheetSolution solution;
  solution.answer = std::to_string(number.ca2_dec_noTxt(bits));
  solution.procedure = printedBy([&] { number.ca2_dec(bits); });
  return solution;
}

SheetSolution solveSignChange(const SheetExercise& exercise) {
  Number number = exercise.first;
  const std::string bits = number.getBin();
  SheetSolution solution;
  solution.answer = number.bin_ca2_noTxt(bits);
  solution.procedure = printedBy([&] { number.bin_ca2(bits, false); });
  return solution;
}

SheetSolution solveOperation(const SheetExercise& exercise) {
  // Dereferenced unchecked, so this solver belongs only in rows that name an operation.
  const ArithmeticKind& kind = *rulesOf(exercise.kind).arithmetic;
  const Number& first = exercise.first;
  const Number& second = exercise.second;
  const Number result = kind.silent(first, second);
  SheetSolution solution;
  solution.answer = result.getCa2();
  // The other solvers leave the verdict empty, and the worksheet then prints no line for it.
  solution.verdict = overflowVerdict(kind, kind.overflowed(result, first, second));
  // The Number returned is dropped, since `result` already holds the answer; only the printed
  // lines are wanted.
  solution.procedure = printedBy([&] { kind.printed(first, second); });
  return solution;
}

}  // namespace

// The order of the rows is where the sheet's shuffle starts from, so changing it changes the sheet
// that a seed gives. Rows that use `operation` and solveOperation need a non-null `arithmetic`; in
// the others it must stay null, because the worksheet asks the overflow question wherever it is
// set.
const std::array<SheetKindRules, 5> kSheetKinds{{
    {SheetKind::kDecimalToCa2, "Conversione da decimale a Ca2", nullptr, drawValue, decimalToCa2,
     solveDecimalToCa2},
    {SheetKind::kCa2ToDecimal, "Conversione da Ca2 a decimale", nullptr, drawTwosComplement,
     ca2ToDecimal, solveCa2ToDecimal},
    {SheetKind::kSignChange, "Cambiamento del segno", nullptr, drawPureBinary, signChange,
     solveSignChange},
    {SheetKind::kAddition, "Somma", &kAdditionExercise, drawOperands, operation, solveOperation},
    {SheetKind::kSubtraction, "Sottrazione", &kSubtractionExercise, drawOperands, operation,
     solveOperation},
}};

const SheetKindRules& rulesOf(SheetKind kind) {
  // Every kind has its row, so the search ends on it.
  const auto* rules = kSheetKinds.begin();
  // There is no end test, so a new SheetKind needs its row in the table before anything looks it
  // up.
  while (rules->kind != kind) {
    ++rules;
  }
  return *rules;
}
