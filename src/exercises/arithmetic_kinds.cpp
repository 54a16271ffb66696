// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/arithmetic_kinds.h"

#include "language/catalogue.h"

// The initializers are positional: sign, silent, printed, overflow test, text. The silent and
// printed functions share one type, so swapping them would still compile.
const ArithmeticKind kAdditionExercise{
    " + ", [](const Number& a, const Number& b) { return a.add(b); },
    [](const Number& a, const Number& b) { return a + b; },
    [](const Number& r, const Number& a, const Number& b) { return r.isOverflowAdd(a, b); },
    &language::Catalogue::additionOverflow};

// The operands' order matters here: the first is the one subtracted from, in both operations and
// in the overflow test.
const ArithmeticKind kSubtractionExercise{
    " - ", [](const Number& a, const Number& b) { return a.sub(b); },
    [](const Number& a, const Number& b) { return a - b; },
    [](const Number& r, const Number& a, const Number& b) { return r.isOverflowSub(a, b); },
    &language::Catalogue::subtractionOverflow};

std::string arithmeticQuestion(const ArithmeticKind& kind, const Number& first,
                               const Number& second) {
  // The sign carries its own spaces, so none are added around it.
  return first.getCa2() + kind.sign + second.getCa2() + " =";
}

std::string_view overflowVerdict(const ArithmeticKind& kind, bool overflow) {
  // The kind stores which catalogue field to use, not the text itself, so the verdict comes from
  // whatever catalogue texts() returns at the call.
  return overflow ? texts().*kind.overflowText : texts().overflowNone;
}
