// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The five kinds of exercise on a printed worksheet, each described once:
// its title, how its numbers are drawn, its question and its solution. The
// draws and the texts are the dialogue's own exercise's, so a sheet poses
// what the dialogue would and its key says what the dialogue would say.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "exercises/arithmetic_kinds.h"
#include "number/number.h"

enum class SheetKind { kDecimalToCa2, kCa2ToDecimal, kSignChange, kAddition, kSubtraction };

struct SheetExercise {
  SheetKind kind;
  int width;
  // The value to convert (in `dec`), the bits to convert or to change the
  // sign of (in `ca2` or `bin`), or the first operand (in `ca2`).
  Number first;
  // The second operand of an addition or a subtraction.
  Number second;
};

// The answer after the question, and the lines the dialogue prints when the
// answer is wrong: the procedure, then for an operation the overflow verdict.
struct SheetSolution {
  std::string answer;
  std::string procedure;
  std::string verdict;
};

struct SheetKindRules {
  SheetKind kind;
  // The heading, before " su N bit".
  std::string_view title;
  // The operation, for an addition or a subtraction; null for a conversion.
  const ArithmeticKind* arithmetic;
  // Draws the exercise's numbers for its width, as the dialogue's exercise
  // of the kind draws them.
  void (*draw)(SheetExercise& exercise);
  // The question line, ending where the answer goes.
  std::string (*question)(const SheetExercise& exercise);
  SheetSolution (*solve)(const SheetExercise& exercise);
};

// Every kind, in the order of the dialogue's exercise menu.
extern const std::array<SheetKindRules, 5> kSheetKinds;

const SheetKindRules& rulesOf(SheetKind kind);
