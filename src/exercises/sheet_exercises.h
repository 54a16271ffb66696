// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The exercises of a printed worksheet, drawn from the dialogue's generator
// with the dialogue's own draws, so that a seed gives the same sheet on every
// edition. Every kind of exercise the dialogue sets turns up, over the widths
// it offers, and no exercise comes twice on one sheet.
#pragma once

#include <string>
#include <vector>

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

// `count` exercises drawn from the generator as it stands. Each run of five
// holds the five kinds in a drawn order; each exercise draws its width (4, 8
// or 16) and then its values, and draws again when it repeats an earlier one.
std::vector<SheetExercise> drawSheetExercises(int count);

// What tells two exercises apart: the kind, the width and the question.
std::string identityOf(const SheetExercise& exercise);
