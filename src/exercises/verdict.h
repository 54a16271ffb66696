// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// How the conversion and sign-change exercises pose their question and close:
// praise for a right answer, or the wrong-answer text and the procedure,
// and then the exercise's mark.
#pragma once

#include <functional>
#include <string_view>

#include "exercises/marks.h"

// Prints the answer heading and `question`, which ends where the user types.
void poseQuestion(std::string_view question);

// Praises a right answer (`mark.success`); after a wrong one, prints the
// wrong-answer text and calls `showProcedure` to print the correct
// procedure. Then raises `mark`.
void closeExercise(const Mark& mark, const std::function<void()>& showProcedure);
