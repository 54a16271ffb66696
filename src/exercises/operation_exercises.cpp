// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/operation_exercises.h"

#include <optional>
#include <ostream>
#include <string>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/prompts.h"
#include "exercises/arithmetic_kinds.h"
#include "exercises/drawn_numbers.h"
#include "exercises/verdict.h"
#include "io/console.h"
#include "language/catalogue.h"
#include "number/limits.h"
#include "number/number.h"

namespace {

int askOperationChoice() {
  const std::string menu = std::string(texts().operationExerciseMenu) +
                           std::string(texts().backHint) + std::string(texts().operationPrompt);
  return askChoice(menu,
                   {choices::kBack, choices::operation::kAddition, choices::operation::kSubtraction,
                    choices::operation::kSignChangeExercise},
                   texts().noSuchChoice);
}

// The reply to the overflow question: 0 for no, 1 for yes; anything else
// matches neither.
std::optional<bool> readOverflowReply() {
  const auto reply = readInt();
  if (reply == 0 || reply == 1) {
    return *reply == 1;
  }
  return std::nullopt;
}

// After a right result: the overflow question and its verdict.
void askOverflow(const ArithmeticKind& kind, bool overflow) {
  console::out() << texts().resultRight << texts().overflowQuestion << "\n";
  if (readOverflowReply() == overflow) {
    console::out() << texts().exerciseDone;
  } else {
    console::out() << texts().wrongOverflowReply << overflowVerdict(kind, overflow) << "\n";
  }
}

// After a wrong result: the printed procedure and the overflow verdict.
void explainResult(const ArithmeticKind& kind, const Number& first, const Number& second) {
  console::out() << texts().wrongResult;
  const Number result = kind.printed(first, second);
  console::out() << overflowVerdict(kind, kind.overflowed(result, first, second)) << "\n";
}

void arithmeticExercise(const ArithmeticKind& kind) {
  const int width = askOfferedWidth(texts().operandWidthExercisePrompt);
  const Number first = drawnBits(width, Number::kTwosComplement);
  const Number second = drawnBits(width, Number::kTwosComplement);
  console::out() << "\n" << arithmeticQuestion(kind, first, second) << "\n";
  console::out() << texts().enterResult;
  const Word answer = readWord();
  const Number expected = kind.silent(first, second);
  if (answer.is(expected.getCa2())) {
    askOverflow(kind, kind.overflowed(expected, first, second));
  } else {
    explainResult(kind, first, second);
  }
}

// Any count the exercise can draw and print is taken, not only the widths
// the prompt suggests.
int askSignChangeBits() {
  return *askUntilAccepted([] { console::out() << texts().signChangeBitsPrompt; },
                           [] { return readInt(); },
                           [](std::optional<int> count) {
                             return acceptIf(count >= 1 && static_cast<std::size_t>(*count) <=
                                                               limits::kMaxSignChangeBits,
                                             texts().wrongWidth);
                           });
}

void signChangeExercise() {
  console::out() << texts().signChangeExerciseTitle;
  const int count = askSignChangeBits();
  const Number number = drawnBits(count, Number::kPureBinary);
  const std::string bits = number.getBin();
  poseQuestion(texts().signChangeQuestion(bits));
  const Word answer = readWord();
  closeExercise(answer.is(number.bin_ca2_noTxt(bits)), [&] { number.bin_ca2(bits, false); });
}

}  // namespace

int eserc_operaz() {
  const int choice = askOperationChoice();
  if (choice == choices::kBack) {
    return 1;
  }
  if (choice == choices::operation::kSignChangeExercise) {
    signChangeExercise();
  } else {
    arithmeticExercise(choice == choices::operation::kSubtraction ? kSubtractionExercise
                                                                  : kAdditionExercise);
  }
  return 0;
}
