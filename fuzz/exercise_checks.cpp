// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercise_checks.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "model/procedures.h"
#include "model/twos_complement.h"
#include "procedure_checks.h"
#include "questions.h"
#include "text_search.h"

namespace {

using Violation = std::optional<std::string>;

// expectedAfter joins these texts into the whole marking of an answer, which is then compared with
// the output exactly, so each space and line end in them counts.
constexpr std::string_view kPraise =
    "\nRisposta corretta. Esercitazione completata con successo!\n\n";
constexpr std::string_view kWrongAnswer = "\nRisultato errato! Ecco il procedimento corretto:\n\n";
constexpr std::string_view kWrongResult = "Risultato errato! Ecco il procedimento corretto: \n";
constexpr std::string_view kRightResult = "Risultato corretto!\n";
constexpr std::string_view kRightReply = "Esercitazione completata con successo!\n";
constexpr std::string_view kWrongReply = "Scelta errata!\n";
// After an exercise, right or wrong, the main menu comes back.
constexpr std::string_view kMainMenu = "\n\t\t----- MENU' -----\n";

// The caller brings the overflow flag; nothing is worked out here. The wording differs because an
// addition can overflow only when its operands agree in sign, while a subtraction is judged by the
// sign of its first operand.
std::string overflowVerdict(bool addition, bool overflow) {
  if (!overflow) {
    return "Overflow assente\n";
  }
  return addition ? "Overflow presente: il risultato ha segno discorde con gli operandi concordi\n"
                  : "Overflow presente: il risultato ha segno discorde con il primo operando\n";
}

// What the dialogue must print after the answer `typed` to `question`.
std::string expectedAfter(const Question& question, std::string_view typed) {
  const bool addition = question.addition;
  const bool right = isRightAnswer(question, typed);
  switch (question.kind) {
    case QuestionKind::kDecimalToCa2: {
      // Expected after a right and a wrong answer alike, and it holds the model's value, not what
      // was typed.
      const std::string closing = "\nDec: " + question.asked + " --> Ca2: " + question.right + "\n";
      const auto value = reference::parseDecimal(question.asked);
      return closing +
             (right ? std::string(kPraise)
                    : std::string(kWrongAnswer) + procedure::decimalToCa2(*value, question.width)) +
             std::string(kMainMenu);
    }
    case QuestionKind::kCa2ToDecimal:
      return (right ? std::string(kPraise)
                    : std::string(kWrongAnswer) + procedure::ca2ToDecimal(question.asked)) +
             std::string(kMainMenu);
    case QuestionKind::kSignChange:
      return (right ? std::string(kPraise)
                    : std::string(kWrongAnswer) + procedure::signChange(question.asked, false)) +
             std::string(kMainMenu);
    case QuestionKind::kAddition:
    case QuestionKind::kSubtraction:
      // A right sum is not finished: the overflow question comes next, so the expected text stops
      // at its cue, without verdict or main menu. The reply to it is judged later, as a kOverflow
      // question.
      if (right) {
        return std::string(kRightResult) + std::string(kOverflowCue);
      }
      // A wrong sum closes the exercise at once: the working, the verdict and the menu follow, and
      // the overflow question is not asked.
      return std::string(kWrongResult) +
             (addition ? procedure::columnAddition(question.first, question.second)
                       : procedure::subtraction(question.first, question.second)) +
             overflowVerdict(addition, question.overflow) + std::string(kMainMenu);
    // The verdict is spelled out only after a wrong reply; a right one gets the success line
    // alone.
    case QuestionKind::kOverflow:
      return (right ? std::string(kRightReply)
                    : std::string(kWrongReply) + overflowVerdict(addition, question.overflow)) +
             std::string(kMainMenu);
  }
  // Each case above returns, so only a kind the switch does not list gets here.
  return {};
}

// Where the dialogue waits for the answer to a question after `cueEnd`.
std::size_t promptEnd(std::string_view output, std::string_view cue, std::size_t cueEnd) {
  // The conversion questions are a line of their own, without its line end.
  return cue == kAnswerCue ? std::min(output.find('\n', cueEnd), output.size()) : cueEnd;
}

// A right sum or difference is marked only at the overflow question.
bool awaitsOverflowReply(const Question& question, std::string_view typed) {
  // A wrong sum gives false, because its marking already ends with the main menu.
  return (question.kind == QuestionKind::kAddition ||
          question.kind == QuestionKind::kSubtraction) &&
         isRightAnswer(question, typed);
}

// Keeps kOverflow out of MarkedExercise. A right addition is skipped at its result cue and
// recorded at its overflow cue, so it counts once, as kAddition.
QuestionKind markedKind(const Question& question) {
  if (question.kind != QuestionKind::kOverflow) {
    return question.kind;
  }
  return question.addition ? QuestionKind::kAddition : QuestionKind::kSubtraction;
}

// The marking of the question whose cue ends at `cueEnd`, when it is one.
std::optional<MarkedExercise> markingAt(const Transcript& transcript, std::string_view cue,
                                        std::size_t cueEnd) {
  const std::size_t end = promptEnd(transcript.output, cue, cueEnd);
  const std::optional<Question> question = questionEndingAt(transcript, end);
  // Stays empty when there is no question, so testing `typed` alone below also guards the use of
  // `*question`.
  const std::optional<std::string_view> typed =
      question ? wordTypedAt(transcript, end) : std::nullopt;
  if (!typed || awaitsOverflowReply(*question, *typed)) {
    return std::nullopt;
  }
  const std::string expected = expectedAfter(*question, *typed);
  if (!text::hasAt(transcript.output, end, expected)) {
    return std::nullopt;
  }
  // Right sums were turned away above, so `expected` ends with the main menu here, and taking its
  // length off leaves the end of the marking. With `end` at 500, 300 expected characters and a
  // 20-character menu, that would be 780.
  return MarkedExercise{markedKind(*question), isRightAnswer(*question, *typed),
                        end + expected.size() - kMainMenu.size()};
}

// Judges one question in three steps: the model must be able to read it, a word must have been
// typed for it, and the text right after it must be the expected marking. What comes after that
// marking is not looked at here.
Violation checkQuestion(const Transcript& transcript, std::string_view cue, std::size_t cueEnd) {
  const std::string_view output = transcript.output;
  const std::size_t end = promptEnd(output, cue, cueEnd);
  const std::optional<Question> question = questionEndingAt(transcript, end);
  if (!question) {
    // Quotes from the start of the cue to the end of the prompt: a 20-character cue ending at 120,
    // with the prompt ending at 150, gives 50 characters from 100.
    return "an exercise question the model cannot read: \"" +
           std::string(output.substr(cueEnd - cue.size(), end - cueEnd + cue.size())) + "\"";
  }
  const std::optional<std::string_view> typed = wordTypedAt(transcript, end);
  if (!typed) {
    if (end == output.size()) {
      return std::nullopt;  // input ended at the question
    }
    return "the dialogue went on past a question without reading its answer";
  }
  const std::string expected = expectedAfter(*question, *typed);
  if (!text::hasAt(output, end, expected)) {
    return "wrong marking of \"" + std::string(*typed) + "\" to \"" +
           std::string(output.substr(cueEnd, end - cueEnd)) +
           "\": " + firstDifference(expected, output.substr(end));
  }
  return std::nullopt;
}

}  // namespace

// Goes through the output once per cue, so the violation returned is the first in cue order, not
// always the earliest in the output.
std::optional<std::string> firstExerciseViolation(const Transcript& transcript) {
  for (const std::string_view cue : {kAnswerCue, kResultCue, kOverflowCue}) {
    for (std::size_t at = text::find(transcript.output, cue); at != std::string_view::npos;
         at = text::find(transcript.output, cue, at + 1)) {
      if (Violation violation = checkQuestion(transcript, cue, at + cue.size())) {
        return violation;
      }
    }
  }
  return std::nullopt;
}

// Makes the same scan as firstExerciseViolation, but passes over whatever markingAt cannot confirm
// instead of reporting it.
std::vector<MarkedExercise> markedExercises(const Transcript& transcript) {
  std::vector<MarkedExercise> marked;
  for (const std::string_view cue : {kAnswerCue, kResultCue, kOverflowCue}) {
    for (std::size_t at = text::find(transcript.output, cue); at != std::string_view::npos;
         at = text::find(transcript.output, cue, at + 1)) {
      if (const auto marking = markingAt(transcript, cue, at + cue.size())) {
        marked.push_back(*marking);
      }
    }
  }
  // The scan found the exercises grouped by cue. One ending at 900 under the first cue comes
  // before one ending at 400 under the last, and sorting by `end` restores the order of the
  // dialogue.
  std::sort(marked.begin(), marked.end(),
            [](const MarkedExercise& a, const MarkedExercise& b) { return a.end < b.end; });
  return marked;
}
