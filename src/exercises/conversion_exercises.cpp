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
#include "exercises/drawn_numbers.h"
#include "exercises/verdict.h"
#include "io/console.h"
#include "language/catalogue.h"
#include "number/number.h"

namespace {

int askConversionKind() {
  const std::string menu = std::string(texts().conversionExerciseTitle) +
                           std::string(texts().conversionKinds) + std::string(texts().backHint) +
                           std::string(texts().conversionChoicePrompt);
  return *askUntilAccepted([&menu] { console::out() << menu; }, [] { return readInt(); },
                           conversionChoiceRefusal);
}

void decimalToCa2Exercise(int width) {
  console::out() << texts().decimalToCa2ExerciseTitle;
  Number number = drawnValue(width);
  const auto value = static_cast<int>(number.getDec());
  const std::string question = texts().decimalToCa2Question(value);
  poseQuestion(question);
  const Word answer = readWord();
  // The silent conversion prints its closing line: the answer expected.
  std::string expected = number.dec_ca2_noTxt(value);
  const bool right = answer.is(expected);
  closeExercise({ExerciseKind::kDecimalToCa2, width, question, answer.text, std::move(expected),
                 std::nullopt, right},
                [&] { number.dec_ca2(value); });
}

void ca2ToDecimalExercise(int width) {
  console::out() << texts().ca2ToDecimalExerciseTitle;
  Number number = drawnBits(width, Number::kTwosComplement);
  const std::string bits = number.getCa2();
  const std::string question = texts().ca2ToDecimalQuestion(bits);
  poseQuestion(question);
  // A word that is not a 32-bit number is simply a wrong answer.
  NumberWord answer = readNumberWord();
  const std::int64_t expected = number.ca2_dec_noTxt(bits);
  const bool right = answer.value && *answer.value == expected;
  closeExercise({ExerciseKind::kCa2ToDecimal, width, question, std::move(answer.text),
                 std::to_string(expected), std::nullopt, right},
                [&] { number.ca2_dec(bits); });
}

}  // namespace

int eserc_conv() {
  const int choice = askConversionKind();
  if (choice == choices::kBack) {
    return 1;
  }
  const int width = askOfferedWidth(texts().exerciseWidthPrompt);
  if (choice == choices::conversion::kDecimalToCa2) {
    decimalToCa2Exercise(width);
  } else if (choice == choices::conversion::kCa2ToDecimal) {
    ca2ToDecimalExercise(width);
  } else {
    console::out() << texts().exerciseError;
  }
  return 0;
}
