// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/operation_exercises.h"

#include <optional>
#include <ostream>
#include <string>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/prompts.h"
#include "console/texts.h"
#include "exercises/arithmetic_kinds.h"
#include "exercises/drawn_numbers.h"
#include "exercises/questions.h"
#include "exercises/verdict.h"
#include "io/console.h"
#include "number/limits.h"
#include "number/number.h"

namespace {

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
  console::out() << "Risultato corretto!\n" << kOverflowQuestion << "\n";
  if (readOverflowReply() == overflow) {
    console::out() << "Esercitazione completata con successo!\n";
  } else {
    console::out() << "Scelta errata!\n" << overflowVerdict(kind, overflow) << "\n";
  }
}

// After a wrong result: the printed procedure and the overflow verdict.
void explainResult(const ArithmeticKind& kind, const Number& first, const Number& second) {
  console::out() << "Risultato errato! Ecco il procedimento corretto: \n";
  const Number result = kind.printed(first, second);
  console::out() << overflowVerdict(kind, kind.overflowed(result, first, second)) << "\n";
}

void arithmeticExercise(const ArithmeticKind& kind) {
  const int width = askOfferedWidth("Inserire il numero di bit (4, 8 o 16 bit) degli operandi: ");
  const Number first = drawnBits(width, Number::kTwosComplement);
  const Number second = drawnBits(width, Number::kTwosComplement);
  console::out() << "\n" << arithmeticQuestion(kind, first, second) << "\n";
  console::out() << "Inserire il risultato\n";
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
  return *askUntilAccepted([] { console::out() << "Inserire il numero di bit: 4, 8 o 16 -> "; },
                           [] { return readInt(); },
                           [](std::optional<int> count) {
                             return acceptIf(count >= 1 && static_cast<std::size_t>(*count) <=
                                                               limits::kMaxSignChangeBits,
                                             texts::kWrongWidth);
                           });
}

void signChangeExercise() {
  console::out() << "\nEs. Operazione di Cambiamento del Segno\n\n";
  const int count = askSignChangeBits();
  const Number number = drawnBits(count, Number::kPureBinary);
  const std::string bits = number.getBin();
  poseQuestion(signChangeQuestion(bits));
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
