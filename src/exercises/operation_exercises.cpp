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
#include "console/texts.h"
#include "exercises/arithmetic_kinds.h"
#include "exercises/drawn_numbers.h"
#include "exercises/marks.h"
#include "exercises/questions.h"
#include "exercises/verdict.h"
#include "io/console.h"
#include "number/limits.h"
#include "number/number.h"

namespace {

// Runs one operation exercise per call, chosen from a menu. Addition and subtraction share
// arithmeticExercise, which an ArithmeticKind adapts to either: a right result leads to the
// overflow question, which decides the success, and a wrong one to the printed procedure. The sign
// change asks for its own bit count, has no overflow question and ends in closeExercise. On both
// paths the mark is raised last, after the verdict is printed.
int askOperationChoice() {
  const std::string menu =
      "\nQuale operazione vuoi eseguire?\n1) Somma;\n2) Sottrazione;\n"
      "3) Operazione di cambiamento del segno.\n" +
      std::string(texts::kBackHint) + std::string(texts::kOperationPrompt);
  return askChoice(menu,
                   {choices::kBack, choices::operation::kAddition, choices::operation::kSubtraction,
                    choices::operation::kSignChangeExercise},
                   texts::kNoSuchChoice);
}

// Whether the reply to the overflow question, 0 for no and 1 for yes, says
// `overflow`: any other reply says neither.
bool repliedRightly(const NumberWord& reply, bool overflow) {
  // An empty value equals neither 0 nor 1, so the first half also guards the dereference. It is
  // needed for other numbers too: without it a reply of 2 would pass as "no overflow", because 2
  // == 1 is false and so is `overflow`.
  return (reply.value == 0 || reply.value == 1) && (*reply.value == 1) == overflow;
}

// After a right result: the overflow question and its verdict, which
// settle the exercise's success.
void askOverflow(const ArithmeticKind& kind, bool overflow, Mark& mark) {
  console::out() << "Risultato corretto!\n" << kOverflowQuestion << "\n";
  NumberWord reply = readNumberWord();
  mark.success = repliedRightly(reply, overflow);
  mark.overflow = OverflowReply{std::move(reply.text), overflow ? "1" : "0"};
  if (mark.success) {
    console::out() << "Esercitazione completata con successo!\n";
  } else {
    console::out() << "Scelta errata!\n" << overflowVerdict(kind, overflow) << "\n";
  }
}

// After a wrong result: the printed procedure and the overflow verdict.
void explainResult(const ArithmeticKind& kind, const Number& first, const Number& second) {
  console::out() << "Risultato errato! Ecco il procedimento corretto: \n";
  // One call both prints the steps and returns the result, which the overflow verdict on the next
  // line needs.
  const Number result = kind.printed(first, second);
  console::out() << overflowVerdict(kind, kind.overflowed(result, first, second)) << "\n";
}

void arithmeticExercise(const ArithmeticKind& kind, ExerciseKind markedAs) {
  const int width = askOfferedWidth("Inserire il numero di bit (4, 8 o 16 bit) degli operandi: ");
  // The operands are drawn in separate statements, which fixes their order: the first always takes
  // the earlier draws from the generator. The worksheet's drawOperands keeps the same order.
  const Number first = drawnBits(width, Number::kTwosComplement);
  const Number second = drawnBits(width, Number::kTwosComplement);
  const std::string question = arithmeticQuestion(kind, first, second);
  console::out() << "\n" << question << "\n";
  console::out() << "Inserire il risultato\n";
  const Word answer = readWord();
  const Number expected = kind.silent(first, second);
  // Starts as a failure with no overflow reply. A wrong result leaves it so; only askOverflow
  // changes either field.
  Mark mark{markedAs, width, question, answer.text, expected.getCa2(), std::nullopt, false};
  if (answer.is(mark.expected)) {
    // The expected reply comes from the computed result, not from what was typed. At 4 bits 0111 +
    // 0001 gives 1000, which reads as -8 instead of 8, so the right reply is 1.
    askOverflow(kind, kind.overflowed(expected, first, second), mark);
  } else {
    explainResult(kind, first, second);
  }
  // Raised once for both paths, when any overflow reply is already in the mark.
  marks::raise(mark);
}

// Any count the exercise can draw and print is taken, not only the widths
// the prompt suggests.
int askSignChangeBits() {
  return *askUntilAccepted([] { console::out() << "Inserire il numero di bit: 4, 8 o 16 -> "; },
                           [] { return readInt(); },
                           [](std::optional<int> count) {
                             // The order of the tests matters. An empty count compares as less
                             // than 1, so it is refused before the dereference, and a negative one
                             // is refused before the cast would turn it into a huge unsigned
                             // number.
                             return acceptIf(count >= 1 && static_cast<std::size_t>(*count) <=
                                                               limits::kMaxSignChangeBits,
                                             texts::kWrongWidth);
                           });
}

void signChangeExercise() {
  console::out() << "\nEs. Operazione di Cambiamento del Segno\n\n";
  const int count = askSignChangeBits();
  // Drawn as pure binary, so the bits are in `bin`, and getBin is the getter that returns them.
  const Number number = drawnBits(count, Number::kPureBinary);
  const std::string bits = number.getBin();
  const std::string question = signChangeQuestion(bits);
  poseQuestion(question);
  const Word answer = readWord();
  // For 0101 the answer is 1011: inverting gives 1010, and adding 1 gives 1011.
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
  // Split off first because this exercise does not use the offered widths that arithmeticExercise
  // asks for.
  if (choice == choices::operation::kSignChangeExercise) {
    signChangeExercise();
  } else {
    // Only addition and subtraction are left of the offered replies. The same flag picks the rules
    // and the kind in the mark, so the two cannot disagree.
    const bool subtraction = choice == choices::operation::kSubtraction;
    arithmeticExercise(subtraction ? kSubtractionExercise : kAdditionExercise,
                       subtraction ? ExerciseKind::kSubtraction : ExerciseKind::kAddition);
  }
  return 0;
}
