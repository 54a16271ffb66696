// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// What sets the addition exercise and the subtraction exercise apart: the
// sign in the question, the silent and the printed operation, the overflow
// test and the verdict's text. The dialogue and the worksheet share them, so
// a sheet's key says exactly what the dialogue says after a wrong answer.
#pragma once

#include <string>
#include <string_view>

#include "language/catalogue.h"
#include "number/number.h"

struct ArithmeticKind {
  const char* sign;
  Number (*silent)(const Number& first, const Number& second);
  Number (*printed)(const Number& first, const Number& second);
  bool (*overflowed)(const Number& result, const Number& first, const Number& second);
  // The verdict after an overflow, in the catalogue of the session's language.
  std::string_view language::Catalogue::*overflowText;
};

extern const ArithmeticKind kAdditionExercise;
extern const ArithmeticKind kSubtractionExercise;

// The question line without its line ends: "0110 + 0011 =".
std::string arithmeticQuestion(const ArithmeticKind& kind, const Number& first,
                               const Number& second);

// The overflow verdict with the rule it broke, or the one that says there was none.
std::string_view overflowVerdict(const ArithmeticKind& kind, bool overflow);
