// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The questions the exercises ask, read back from the dialogue's output, with
// the answer the fuzzer's model expects to each.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "transcript.h"

enum class QuestionKind {
  kDecimalToCa2,
  kCa2ToDecimal,
  kSignChange,
  kAddition,
  kSubtraction,
  kOverflow,
};

struct Question {
  QuestionKind kind = QuestionKind::kAddition;
  // What the conversion questions ask about: the decimal value (decimal to
  // Ca2) or the bit string (Ca2 to decimal, sign change).
  std::string asked;
  // The right answer, as it would be typed.
  std::string right;
  // Addition, subtraction and the overflow question after them: the two
  // operands, the expected result and whether it overflowed.
  std::string first;
  std::string second;
  std::string result;
  bool overflow = false;
  bool addition = false;
  // Decimal to Ca2: the width asked for.
  std::size_t width = 0;
};

// The question whose prompt ends at `promptEnd` in the transcript's output,
// if an exercise question ends there.
std::optional<Question> questionEndingAt(const Transcript& transcript, std::size_t promptEnd);

// The longest word Velmora's reader keeps whole: a bit-string answer longer
// than this is never right, whatever its first characters. (A decimal answer
// is read as a number, which may have any number of leading zeros.)
inline constexpr std::size_t kLongestWord = 1024;

// Whether Velmora should take `typed` (the word its reader got) as right.
bool isRightAnswer(const Question& question, std::string_view typed);

// The cues after which an exercise waits for its answer.
inline constexpr std::string_view kAnswerCue = "Inserire la risposta:\n";
inline constexpr std::string_view kResultCue = "Inserire il risultato\n";
inline constexpr std::string_view kOverflowCue = "Se e' presente overflow digita 1 altrimenti 0.\n";
