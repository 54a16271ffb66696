// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Answers the fuzz input asks the target to type. Random bytes almost never
// spell the right answer to a drawn question, or one a single slip away from
// it, so the input can name one instead: '@' and a letter, which the target
// replaces, when the dialogue reaches it, by an answer made from the question
// then on the screen.
//
//   @R  the right answer          @Z  the right answer with a leading zero
//   @Fx the right answer with one bit flipped (the byte x picks the bit)
//   @L  one bit longer            @S  one bit shorter
//   @P  the value plus one        @M  the value minus one
//   @O  the other overflow reply (elsewhere, the right answer)
//   @Xx the right answer and more characters after it, past the longest
//       word the reader keeps (the byte x picks which and how many)
//
// For a decimal answer the bit changes are made to the pattern asked about
// and the answer is the changed pattern's value. At the overflow question
// @F is the other reply too, @P and @M the reply plus or minus one, and @L
// and @S replies that are neither 0 nor 1. With no question on the screen a
// token stands for nothing.
#pragma once

#include <string>

#include "questions.h"

bool isAnswerToken(char letter);
bool takesParameter(char letter);

std::string answerFor(char letter, unsigned char parameter, const Question& question);
