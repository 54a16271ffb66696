// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "questions.h"

#include <utility>

#include "model/twos_complement.h"
#include "text_search.h"

namespace {

// Reads back, from the printed dialogue, the question an exercise has just asked, and works out
// the model's answer to it. questionEndingAt chooses by the cue the output ends with: the
// operation cues lead back to the line above them, the conversion cue forward to the text after
// it. The expected answer comes from the reference functions, so the program's own reply plays no
// part in it. isRightAnswer then compares a typed word with that answer, in the way the question's
// kind calls for.
Question askedQuestion(QuestionKind kind, std::string_view asked, std::string right) {
  Question question;
  question.kind = kind;
  question.asked = asked;
  question.right = std::move(right);
  return question;
}

constexpr std::string_view kConversionWidthPrompt =
    "\nInserire il numero di bit (4, 8 o 16 bit) che si vuole usare nella conversione: ";

// The line of `output` that ends at `end` (which is a newline or the end).
std::string_view lineEndingAt(std::string_view output, std::size_t end) {
  // The search starts one before `end`, so a newline at `end` itself is not taken for the line's
  // start. In "ab\ncd\n" with `end` 5 it finds the newline at 2 and returns "cd". With no earlier
  // newline the line starts at 0.
  const std::size_t start = output.rfind('\n', end == 0 ? 0 : end - 1);
  const std::size_t from = start == std::string_view::npos || start >= end ? 0 : start + 1;
  return output.substr(from, end - from);
}

// The width last accepted for a conversion exercise before `end`.
std::optional<std::size_t> conversionWidthBefore(const Transcript& transcript, std::size_t end) {
  const std::size_t prompt = text::findLast(transcript.output, kConversionWidthPrompt, end);
  if (prompt == std::string_view::npos) {
    return std::nullopt;
  }
  const auto word = wordTypedAt(transcript, prompt + kConversionWidthPrompt.size());
  const auto width = word ? numberStarting(*word) : std::nullopt;
  // An empty optional differs from each of the three widths, so a missing or unreadable number is
  // turned away here too.
  if (width != 4 && width != 8 && width != 16) {
    return std::nullopt;
  }
  return static_cast<std::size_t>(*width);
}

// "Dec: V --> Ca2: ", "Ca2: S --> Dec: " or "n: S --> -n: ", after the cue.
std::optional<Question> conversionQuestion(const Transcript& transcript, std::string_view line,
                                           std::size_t end) {
  std::string_view left, right;
  // The right side must be empty: the line has to stop where the answer goes. A line that already
  // holds more is not a waiting question.
  if (text::splitAround(line, "Dec: ", " --> Ca2: ", left, right) && right.empty()) {
    const auto value = reference::parseDecimal(left);
    const auto width = conversionWidthBefore(transcript, end);
    if (!value || !width) {
      return std::nullopt;
    }
    Question question =
        askedQuestion(QuestionKind::kDecimalToCa2, left, reference::patternOf(*value, *width));
    question.width = *width;
    return question;
  }
  // The 64-bit limit belongs to this kind alone; the sign change below takes a bit string of any
  // length.
  if (text::splitAround(line, "Ca2: ", " --> Dec: ", left, right) && right.empty() &&
      reference::isBitString(left) && left.size() <= 64) {
    return askedQuestion(QuestionKind::kCa2ToDecimal, left, reference::decimalValueOf(left));
  }
  if (text::splitAround(line, "n: ", " --> -n: ", left, right) && right.empty() &&
      reference::isBitString(left)) {
    return askedQuestion(QuestionKind::kSignChange, left, reference::negationOf(left));
  }
  return std::nullopt;
}

// The line "A + B =" or "A - B =" that ends at `end`.
std::optional<Question> operationQuestion(std::string_view line) {
  std::string_view first, rest;
  const bool addition = text::splitAround(line, "", " + ", first, rest);
  if (!addition && !text::splitAround(line, "", " - ", first, rest)) {
    return std::nullopt;
  }
  if (!text::endsWith(rest, " =")) {
    return std::nullopt;
  }
  // Drops the two characters of " =" to leave the second operand, which must be as wide as the
  // first.
  const std::string_view second = rest.substr(0, rest.size() - 2);
  if (!reference::isBitString(first) || second.size() != first.size() ||
      !reference::isBitString(second)) {
    return std::nullopt;
  }
  Question question;
  question.kind = addition ? QuestionKind::kAddition : QuestionKind::kSubtraction;
  question.addition = addition;
  question.first = first;
  question.second = second;
  // A subtraction is summed as A plus the negation of B: 0011 - 0001 becomes 0011 + 1111. The
  // overflow test below still takes B as printed, not its negation.
  const std::string added = addition ? question.second : reference::negationOf(second);
  question.result = reference::columnSum(first, added).sum;
  question.right = question.result;
  question.overflow = addition ? reference::additionOverflows(first, second, question.result)
                               : reference::subtractionOverflows(first, second, question.result);
  return question;
}

}  // namespace

std::optional<Question> questionEndingAt(const Transcript& transcript, std::size_t promptEnd) {
  const std::string_view output = transcript.output.substr(0, promptEnd);
  if (text::endsWith(output, kOverflowCue)) {
    // "A + B =", the answer, "Risultato corretto!", then this cue.
    const std::size_t questionEnd = text::findLast(output, kResultCue);
    // Position 0 is refused because the next step subtracts one from it, which would wrap round.
    if (questionEnd == std::string_view::npos || questionEnd == 0) {
      return std::nullopt;
    }
    auto question = operationQuestion(lineEndingAt(output, questionEnd - 1));
    if (!question) {
      return std::nullopt;
    }
    // Only the kind and the right answer change. The operands, the result and the addition flag
    // stay, so a caller can still tell which operation the verdict is about.
    question->kind = QuestionKind::kOverflow;
    question->right = question->overflow ? "1" : "0";
    return question;
  }
  if (text::endsWith(output, kResultCue)) {
    const std::size_t lineEnd = output.size() - kResultCue.size();
    return lineEnd == 0 ? std::nullopt : operationQuestion(lineEndingAt(output, lineEnd - 1));
  }
  const std::size_t cue = text::findLast(output, kAnswerCue);
  // A newline after the cue's own means the question's line is over, so the output does not end at
  // a prompt.
  if (cue == std::string_view::npos || output.find('\n', cue + kAnswerCue.size()) != output.npos) {
    return std::nullopt;
  }
  return conversionQuestion(transcript, output.substr(cue + kAnswerCue.size()), promptEnd);
}

bool isRightAnswer(const Question& question, std::string_view typed) {
  switch (question.kind) {
    case QuestionKind::kCa2ToDecimal:
    case QuestionKind::kOverflow: {
      // Numbers are compared by value, so "007" is right where 7 is expected. Bit strings, below,
      // must match character for character: "101" is not right for "0101".
      const auto number = numberStarting(typed);
      return number && text::same(std::to_string(*number), question.right);
    }
    default:
      return typed.size() <= kLongestWord && text::same(typed, question.right);
  }
}
