// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/conversion_exercises.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <utility>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/prompts.h"
#include "console/texts.h"
#include "exercises/drawn_numbers.h"
#include "exercises/questions.h"
#include "exercises/verdict.h"
#include "io/console.h"
#include "number/number.h"

namespace {

// Runs one conversion exercise per call: it asks for the direction and a width, draws a random
// number, poses the question and compares the reply with the result of the Number's silent
// conversion. Control enters at eserc_conv, which hands the width to one of two exercise
// functions. Both end in closeExercise, which prints the verdict, runs the printing conversion
// only after a wrong answer, and raises the mark.
int askConversionKind() {
  const std::string menu = "\nQuale conversione vuoi effettuare per esercitarti?\n" +
                           std::string(texts::kConversionKinds) + std::string(texts::kBackHint) +
                           std::string(texts::kConversionChoicePrompt);
  // The result is dereferenced unchecked, so conversionChoiceRefusal has to refuse a reply that
  // holds no number.
  return *askUntilAccepted([&menu] { console::out() << menu; }, [] { return readInt(); },
                           conversionChoiceRefusal);
}

void decimalToCa2Exercise(int width) {
  console::out() << "\nEs. Conversione Decimale (intero) - Complemento a 2 (binario  intero)\n\n";
  Number number = drawnValue(width);
  // The narrowing loses nothing at the offered widths: 16 bits give -32768 to 32767 at most.
  const auto value = static_cast<int>(number.getDec());
  const std::string question = decimalToCa2Question(value);
  poseQuestion(question);
  // Read before the conversion below runs, since the line that one prints would give the answer
  // away.
  const Word answer = readWord();
  // The silent conversion prints its closing line: the answer expected.
  std::string expected = number.dec_ca2_noTxt(value);
  const bool right = answer.is(expected);
  // `expected` is moved into the mark here, so `right` has to be settled beforehand.
  closeExercise({ExerciseKind::kDecimalToCa2, width, question, answer.text, std::move(expected),
                 std::nullopt, right},
                [&] { number.dec_ca2(value); });
}

void ca2ToDecimalExercise(int width) {
  console::out() << "\nEs. Conversione Complemento a 2 (binario intero) - Decimale (intero)\n\n";
  Number number = drawnBits(width, Number::kTwosComplement);
  const std::string bits = number.getCa2();
  const std::string question = ca2ToDecimalQuestion(bits);
  poseQuestion(question);
  // A word that is not a 32-bit number is simply a wrong answer.
  NumberWord answer = readNumberWord();
  const std::int64_t expected = number.ca2_dec_noTxt(bits);
  // The first test guards the dereference: a reply without a value stops there and counts as
  // wrong. For the bits 1010 the expected value is -6, so 10, their unsigned reading, is wrong
  // too.
  const bool right = answer.value && *answer.value == expected;
  closeExercise({ExerciseKind::kCa2ToDecimal, width, question, std::move(answer.text),
                 std::to_string(expected), std::nullopt, right},
                [&] { number.ca2_dec(bits); });
}

}  // namespace

int eserc_conv() {
  const int choice = askConversionKind();
  // Going back is settled before the width is asked, so it costs the user no further question.
  if (choice == choices::kBack) {
    return 1;
  }
  const int width = askOfferedWidth(
      "\nInserire il numero di bit (4, 8 o 16 bit) che si vuole usare nella conversione: ");
  if (choice == choices::conversion::kDecimalToCa2) {
    decimalToCa2Exercise(width);
  } else if (choice == choices::conversion::kCa2ToDecimal) {
    ca2ToDecimalExercise(width);
  } else {
    // Reached by a choice that is neither direction. It still returns 0, so the exercise menu is
    // not shown again.
    console::out() << "\n\t--- ERRORE! ---\n\n";
  }
  return 0;
}
