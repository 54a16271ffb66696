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

#include "exercises/sheet_kinds.h"

// `count` exercises drawn from the generator as it stands. Each run of five
// holds the five kinds in a drawn order; each exercise draws its width (4, 8
// or 16) and then its values, and draws again when it repeats an earlier one.
std::vector<SheetExercise> drawSheetExercises(int count);

// What tells two exercises apart: the kind, the width and the question.
std::string identityOf(const SheetExercise& exercise);
