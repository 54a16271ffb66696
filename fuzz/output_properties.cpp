// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "output_properties.h"

#include <cstddef>
#include <vector>

#include "exercise_checks.h"
#include "model/twos_complement.h"
#include "procedure_checks.h"
#include "screen_checks.h"
#include "text_search.h"

namespace {

using Violation = std::optional<std::string>;

// Must be the very start of the output, its leading line end included.
constexpr std::string_view kWelcome = "\nBenvenuto/a in Velmora'.\n";
// An exercise question: the line after this one, left for the answer.
constexpr std::string_view kQuestionCue = "Inserire la risposta:";

// The loop also runs with `start` at the end of the text, so "a\n" gives "a" and an empty line,
// and an empty text gives one empty line. The min turns a missing line end into the end of the
// text.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

Violation wrong(std::string_view what, std::string_view line) {
  return std::string(what) + ": \"" + std::string(line) + "\"";
}

// "Dec: X --> Ca2: Y"
Violation checkDecimalToPattern(std::string_view line) {
  std::string_view decimal, pattern;
  // A line of another form is not this check's business and passes; the three checks after this
  // one work the same way.
  if (!text::splitAround(line, "Dec: ", " --> Ca2: ", decimal, pattern)) {
    return std::nullopt;
  }
  const auto value = reference::parseDecimal(decimal);
  // The order matters: the value is used only once it has parsed, and the pattern is built only
  // for a width that holds it. The width is that of the printed pattern, so -5 is right as 1011
  // and as 11111011.
  if (!value || !reference::isBitString(pattern) || !reference::fitsWidth(*value, pattern.size()) ||
      !text::same(reference::patternOf(*value, pattern.size()), pattern)) {
    return wrong("wrong decimal to two's complement", line);
  }
  return std::nullopt;
}

// "Ca2: Y --> Dec: X"
Violation checkPatternToDecimal(std::string_view line) {
  std::string_view pattern, decimal;
  if (!text::splitAround(line, "Ca2: ", " --> Dec: ", pattern, decimal)) {
    return std::nullopt;
  }
  // The form and the limit of 64 bits are tested before the model is asked for the value. For 1011
  // that value is -5.
  if (!reference::isBitString(pattern) || pattern.size() > 64 ||
      !text::same(reference::decimalValueOf(pattern), decimal)) {
    return wrong("wrong two's complement to decimal", line);
  }
  return std::nullopt;
}

// "n: Y --> -n: Z"
Violation checkSignChange(std::string_view line) {
  std::string_view pattern, negated;
  if (!text::splitAround(line, "n: ", " --> -n: ", pattern, negated)) {
    return std::nullopt;
  }
  // For 0011 the negation is 1101.
  if (!reference::isBitString(pattern) || !text::same(reference::negationOf(pattern), negated)) {
    return wrong("wrong sign change", line);
  }
  return std::nullopt;
}

// "Ricapitolando:\tA - B = R"
Violation checkDifferenceRecap(std::string_view line) {
  std::string_view minuend, rest;
  if (!text::splitAround(line, "Ricapitolando:\t", " - ", minuend, rest)) {
    return std::nullopt;
  }
  // Without " = " the whole rest counts as the subtrahend and the difference is left empty, so no
  // position is worked out from npos.
  const std::size_t equals = text::find(rest, " = ");
  const std::string_view subtrahend = rest.substr(0, equals);
  const std::string_view difference =
      equals == std::string_view::npos ? std::string_view() : rest.substr(equals + 3);
  // The model subtracts by adding the negation: 0101 - 0011 becomes 0101 + 1101, whose low four
  // bits are 0010.
  if (!reference::isBitString(minuend) || subtrahend.size() != minuend.size() ||
      !text::same(reference::columnSum(minuend, reference::negationOf(subtrahend)).sum,
                  difference)) {
    return wrong("wrong difference", line);
  }
  return std::nullopt;
}

// The four rows of a column addition, starting at lines[at].
Violation checkColumnSum(const std::vector<std::string_view>& lines, std::size_t at) {
  // Heads and tails go with the rows by index: carries, first operand, second operand, result.
  constexpr std::string_view kRowHeads[] = {"'RIPORTO': \t", "'OPERANDO 1': \t", "'OPERANDO 2': \t",
                                            "'RISULTATO: \t"};
  constexpr std::string_view kRowTails[] = {"", "  +", "  =", ""};
  std::string_view rows[4];
  for (std::size_t i = 0; i < 4; ++i) {
    // The output may end inside the table, so each row is checked to exist before it is read; the
    // message quotes the first row, which does.
    if (at + i >= lines.size()) {
      return wrong("column addition cut short", lines[at]);
    }
    const std::string_view line = lines[at + i];
    if (!text::startsWith(line, kRowHeads[i]) || !text::endsWith(line, kRowTails[i])) {
      return wrong("malformed column addition row", line);
    }
    // The length cannot wrap below zero: the heads end in a tab and no tail holds one, so the two
    // never overlap in a line that passed the test above. "'OPERANDO 1': \t0101  +" leaves 0101.
    rows[i] =
        line.substr(kRowHeads[i].size(), line.size() - kRowHeads[i].size() - kRowTails[i].size());
  }
  const std::string_view carries = rows[0], first = rows[1], second = rows[2], sum = rows[3];
  if (!reference::isBitString(first) || second.size() != first.size() ||
      !reference::isBitString(second)) {
    return wrong("operands of different widths or not binary", lines[at + 1]);
  }
  // Sum and carries need no form check of their own, since they must equal the model's rows. The
  // sum is compared first, so it is the one reported when both are wrong.
  const reference::ColumnSum expected = reference::columnSum(first, second);
  if (!text::same(sum, expected.sum)) {
    return wrong("wrong column sum", lines[at + 3]);
  }
  if (!text::same(carries, expected.carries)) {
    return wrong("wrong carry row", lines[at]);
  }
  return std::nullopt;
}

// Takes all the lines and an index because a line is judged by the one before it, and a carry row
// together with the three after it.
Violation checkLine(const std::vector<std::string_view>& lines, std::size_t at) {
  const std::string_view line = lines[at];
  // Comes before the other tests: a question in one of their forms would be taken for a result
  // with its value missing.
  if (at > 0 && text::endsWith(lines[at - 1], kQuestionCue)) {
    return std::nullopt;  // a question, its answer still to come
  }
  if (text::startsWith(line, "'RIPORTO': ")) {
    return checkColumnSum(lines, at);
  }
  for (const auto check :
       {checkDecimalToPattern, checkPatternToDecimal, checkSignChange, checkDifferenceRecap}) {
    if (Violation violation = check(line)) {
      return violation;
    }
  }
  return std::nullopt;
}

}  // namespace

// The result is the first violation in the order of the checks, not always the earliest in the
// output. Single lines are judged before whole procedures, so a wrong result line is named as
// such.
std::optional<std::string> firstOutputViolation(const Transcript& transcript) {
  const std::string_view output = transcript.output;
  if (!text::startsWith(output, kWelcome)) {
    return "the output does not open with the welcome line";
  }
  const std::vector<std::string_view> lines = splitLines(output);
  for (std::size_t at = 0; at < lines.size(); ++at) {
    if (Violation violation = checkLine(lines, at)) {
      return violation;
    }
  }
  if (Violation violation = firstProcedureViolation(output)) {
    return violation;
  }
  if (Violation violation = firstVerdictViolation(output)) {
    return violation;
  }
  // This check and the next take the whole transcript, keys included; the ones above need the
  // output alone.
  if (Violation violation = firstScreenViolation(transcript)) {
    return violation;
  }
  return firstExerciseViolation(transcript);
}
