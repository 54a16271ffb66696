// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/operation_exercises.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/prompts.h"
#include "exercises/arithmetic_kinds.h"
#include "exercises/drawn_numbers.h"
#include "exercises/marks.h"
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

// Whether the reply to the overflow question, 0 for no and 1 for yes, says
// `overflow`: any other reply says neither.
bool repliedRightly(const NumberWord& reply, bool overflow) {
  return (reply.value == 0 || reply.value == 1) && (*reply.value == 1) == overflow;
}

// After a right result: the overflow question and its verdict, which
// settle the exercise's success.
void askOverflow(const ArithmeticKind& kind, bool overflow, Mark& mark) {
  console::out() << texts().resultRight << texts().overflowQuestion << "\n";
  NumberWord reply = readNumberWord();
  mark.success = repliedRightly(reply, overflow);
  mark.overflow = OverflowReply{std::move(reply.text), overflow ? "1" : "0"};
  if (mark.success) {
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

void arithmeticExercise(const ArithmeticKind& kind, ExerciseKind markedAs) {
  const int width = askOfferedWidth(texts().operandWidthExercisePrompt);
  const Number first = drawnBits(width, Number::kTwosComplement);
  const Number second = drawnBits(width, Number::kTwosComplement);
  const std::string question = arithmeticQuestion(kind, first, second);
  console::out() << "\n" << question << "\n";
  console::out() << texts().enterResult;
  const Word answer = readWord();
  const Number expected = kind.silent(first, second);
  Mark mark{markedAs, width, question, answer.text, expected.getCa2(), std::nullopt, false};
  if (answer.is(mark.expected)) {
    askOverflow(kind, kind.overflowed(expected, first, second), mark);
  } else {
    explainResult(kind, first, second);
  }
  marks::raise(mark);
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
  const std::string question = texts().signChangeQuestion(bits);
  poseQuestion(question);
  const Word answer = readWord();
  std::string expected = number.bin_ca2_noTxt(bits);
  const bool right = answer.is(expected);
  closeExercise({ExerciseKind::kSignChange, count, question, answer.text, std::move(expected),
                 std::nullopt, right},
                [&] { number.bin_ca2(bits, false); });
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
    const bool subtraction = choice == choices::operation::kSubtraction;
    arithmeticExercise(subtraction ? kSubtractionExercise : kAdditionExercise,
                       subtraction ? ExerciseKind::kSubtraction : ExerciseKind::kAddition);
  }
  return 0;
}
