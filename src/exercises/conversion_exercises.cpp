// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/conversion_exercises.h"

#include <cstdint>
#include <ostream>
#include <string>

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

int askConversionKind() {
  const std::string menu = "\nQuale conversione vuoi effettuare per esercitarti?\n" +
                           std::string(texts::kConversionKinds) + std::string(texts::kBackHint) +
                           std::string(texts::kConversionChoicePrompt);
  return *askUntilAccepted([&menu] { console::out() << menu; }, [] { return readInt(); },
                           conversionChoiceRefusal);
}

void decimalToCa2Exercise(int width) {
  console::out() << "\nEs. Conversione Decimale (intero) - Complemento a 2 (binario  intero)\n\n";
  Number number = drawnValue(width);
  const auto value = static_cast<int>(number.getDec());
  poseQuestion(decimalToCa2Question(value));
  const Word answer = readWord();
  const bool right = answer.is(number.dec_ca2_noTxt(value));
  closeExercise(right, [&] { number.dec_ca2(value); });
}

void ca2ToDecimalExercise(int width) {
  console::out() << "\nEs. Conversione Complemento a 2 (binario intero) - Decimale (intero)\n\n";
  Number number = drawnBits(width, Number::kTwosComplement);
  const std::string bits = number.getCa2();
  poseQuestion(ca2ToDecimalQuestion(bits));
  // A word that is not a 32-bit number is simply a wrong answer.
  const auto answer = readInt();
  const std::int64_t expected = number.ca2_dec_noTxt(bits);
  closeExercise(answer && *answer == expected, [&] { number.ca2_dec(bits); });
}

}  // namespace

int eserc_conv() {
  const int choice = askConversionKind();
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
    console::out() << "\n\t--- ERRORE! ---\n\n";
  }
  return 0;
}
