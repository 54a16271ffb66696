// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "procedure_checks.h"

#include <cstddef>

#include "model/procedures.h"
#include "model/twos_complement.h"
#include "text_search.h"

namespace {

using Violation = std::optional<std::string>;

// These have no line end because they are compared with a line cut out by lineAt.
constexpr std::string_view kAdditionOverflow =
    "Overflow presente: il risultato ha segno discorde con gli operandi concordi";
constexpr std::string_view kSubtractionOverflow =
    "Overflow presente: il risultato ha segno discorde con il primo operando";
constexpr std::string_view kNoOverflow = "Overflow assente";

// Gives the line without its line end. When none follows, the count becomes very large and substr
// stops at the end of the text. `start` must not be past that end, or substr throws.
std::string_view lineAt(std::string_view text, std::size_t start) {
  return text.substr(start, text.find('\n', start) - start);
}

// How a procedure opens, the line that closes it, and the text the model
// gives from that line (nothing when the line is not a closing line).
struct ProcedureKind {
  // The comparison starts at the heading, so the text `rebuild` returns has to begin with it.
  std::string_view heading;
  // Starts with a line end, so it matches only at the start of a line; the closing line itself
  // begins one character later.
  std::string_view closingStart;
  // Has three outcomes: nothing for a line that does not close the procedure, an empty string for
  // a closing line with malformed values, and otherwise the text to compare.
  std::optional<std::string> (*rebuild)(std::string_view closingLine);
};

std::optional<std::string> rebuildDecimalToCa2(std::string_view line) {
  std::string_view decimal, pattern;
  if (!text::splitAround(line, "Dec: ", " --> Ca2: ", decimal, pattern)) {
    return std::nullopt;  // "Dec: N --> Bin: B", inside the procedure
  }
  const auto value = reference::parseDecimal(decimal);
  // The form and width are tested before the model is asked for the procedure. The empty string
  // tells checkProcedure that the line is malformed, which is not the same as being another line.
  if (!value || !reference::isBitString(pattern) || pattern.size() > 64) {
    return "";
  }
  // Only the width of the printed pattern is used, not its bits: the text is worked out from the
  // decimal value.
  return procedure::decimalToCa2(*value, pattern.size());
}

std::optional<std::string> rebuildCa2ToDecimal(std::string_view line) {
  std::string_view pattern, decimal;
  if (!text::splitAround(line, "Ca2: ", " --> Dec: ", pattern, decimal)) {
    return std::nullopt;
  }
  if (!reference::isBitString(pattern) || pattern.size() > 64) {
    return "";
  }
  // Worked out from the pattern alone; the printed decimal is not read.
  return procedure::ca2ToDecimal(pattern);
}

std::optional<std::string> rebuildSignChange(std::string_view line) {
  std::string_view pattern, negated;
  if (!text::splitAround(line, "n: ", " --> -n: ", pattern, negated)) {
    return std::nullopt;
  }
  if (!reference::isBitString(pattern)) {
    return "";
  }
  return procedure::signChange(pattern, false);
}

std::optional<std::string> rebuildSubtraction(std::string_view line) {
  std::string_view minuend, rest, subtrahend, difference;
  // Split in two steps: "0101 - 0011 = 0010" first gives 0101 and "0011 = 0010", then 0011 and
  // 0010. Only the operands go to the model.
  if (!text::splitAround(line, "Ricapitolando:\t", " - ", minuend, rest) ||
      !text::splitAround(rest, "", " = ", subtrahend, difference)) {
    return std::nullopt;
  }
  if (!reference::isBitString(minuend) || subtrahend.size() != minuend.size() ||
      !reference::isBitString(subtrahend)) {
    return "";
  }
  return procedure::subtraction(minuend, subtrahend);
}

// The order of the entries is the order in which firstProcedureViolation looks for them.
constexpr ProcedureKind kProcedures[] = {
    {"\n--- PROCEDIMENTO CONVERSIONE DEC-CA2 ---\n\n", "\nDec: ", rebuildDecimalToCa2},
    {"\n--- PROCEDIMENTO CONVERSIONE CA2-DEC ---\n\n", "\nCa2: ", rebuildCa2ToDecimal},
    {"\n--- PROCEDIMENTO OPERAZIONE UNARIA DI CAMBIAMENTO DEL SEGNO ---\n\n",
     "\nn: ", rebuildSignChange},
    {"Si svolge il punto (1) dell'operazione:\n\n", "\nRicapitolando:\t", rebuildSubtraction},
};

// Looks for the closing line first, because its values are what the model needs to rebuild the
// procedure, then compares from the heading on. The first line that `rebuild` accepts or calls
// malformed decides.
Violation checkProcedure(std::string_view output, std::size_t start, const ProcedureKind& kind) {
  for (std::size_t at = text::find(output, kind.closingStart, start + kind.heading.size());
       at != std::string_view::npos; at = text::find(output, kind.closingStart, at + 1)) {
    const std::optional<std::string> expected = kind.rebuild(lineAt(output, at + 1));
    if (!expected) {
      continue;
    }
    if (expected->empty()) {
      return "a procedure closes on a malformed line: \"" + std::string(lineAt(output, at + 1)) +
             "\"";
    }
    // Compares the whole working from the heading, not just the closing line.
    if (!text::hasAt(output, start, *expected)) {
      return "wrong procedure: " + firstDifference(*expected, output.substr(start));
    }
    return std::nullopt;
  }
  return "a procedure without its closing line: \"" + std::string(kind.heading) + "\"";
}

// The verdict the model gives for the operation whose working ends on the
// line before `verdictStart` (after an empty line).
std::optional<std::string_view> expectedVerdict(std::string_view output, std::size_t verdictStart) {
  // The character before the verdict is a line end, and the one before that must be another, which
  // makes the empty line between operation and verdict.
  if (verdictStart < 2 || output[verdictStart - 2] != '\n') {
    return std::nullopt;
  }
  // With the verdict at 122, the line ends are at 120 and 121 and the search starts at 119, the
  // last character of the operation's line. If no line end is found, npos + 1 is 0, the start of
  // the output.
  const std::size_t lineStart = output.rfind('\n', verdictStart - 3) + 1;
  const std::string_view line = lineAt(output, lineStart);
  std::string_view minuend, rest, subtrahend, difference;
  if (text::splitAround(line, "Ricapitolando:\t", " - ", minuend, rest) &&
      text::splitAround(rest, "", " = ", subtrahend, difference)) {
    // The result is worked out again and the printed difference left aside, so the verdict is
    // judged on the model's value. 1000 - 0001 gives 0111: the sign differs from the first
    // operand's, an overflow.
    const std::string result = reference::columnSum(minuend, reference::negationOf(subtrahend)).sum;
    return reference::subtractionOverflows(minuend, subtrahend, result) ? kSubtractionOverflow
                                                                        : kNoOverflow;
  }
  std::string_view empty, sum;
  // Not a result row either, so there is no operation the model can judge; firstVerdictViolation
  // reports that.
  if (!text::splitAround(line, "'RISULTATO: ", "\t", empty, sum) || lineStart < 2) {
    return std::nullopt;
  }
  // The operands are the two rows above the result.
  const std::size_t secondStart = output.rfind('\n', lineStart - 2) + 1;
  // Each step back starts two before a row, at the last character of the row above, to pass over
  // the line end between them.
  const std::size_t firstStart = output.rfind('\n', secondStart - 2) + 1;
  std::string_view first, second, tail;
  if (!text::splitAround(lineAt(output, firstStart), "'OPERANDO 1': \t", "  +", first, tail) ||
      !text::splitAround(lineAt(output, secondStart), "'OPERANDO 2': \t", "  =", second, tail) ||
      !reference::isBitString(first) || second.size() != first.size()) {
    return std::nullopt;
  }
  // 0111 + 0001 gives 1000: two operands of one sign and a result of the other, an overflow.
  return reference::additionOverflows(first, second, reference::columnSum(first, second).sum)
             ? kAdditionOverflow
             : kNoOverflow;
}

}  // namespace

// Finds the first differing character and quotes the line around it from both texts. For "ab\ncd"
// and "ab\ncx" that character is at 4 and its line starts at 3, so "cd" and "cx" are quoted. When
// one text is the start of the other, the difference is where the shorter ends.
std::string firstDifference(std::string_view expected, std::string_view actual) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
    ++at;
  }
  // Both texts are equal up to `at`, so this line start holds for `actual` too and is never past
  // its end. The test for 0 keeps `at - 1` from wrapping.
  const std::size_t lineStart = at == 0 ? 0 : expected.rfind('\n', at - 1) + 1;
  return "expected \"" + std::string(lineAt(expected, lineStart)) + "\", printed \"" +
         std::string(lineAt(actual, lineStart)) + "\"";
}

// Each appearance of each heading is checked, one kind of procedure after the other, so the first
// violation is the first in table order.
std::optional<std::string> firstProcedureViolation(std::string_view output) {
  for (const ProcedureKind& kind : kProcedures) {
    for (std::size_t start = text::find(output, kind.heading); start != std::string_view::npos;
         start = text::find(output, kind.heading, start + 1)) {
      if (Violation violation = checkProcedure(output, start, kind)) {
        return violation;
      }
    }
  }
  return std::nullopt;
}

// Works in both directions: first each verdict must agree with the operation before it, then each
// operation must be followed by a verdict. The second part finds verdicts that are missing, which
// the first cannot see.
std::optional<std::string> firstVerdictViolation(std::string_view output) {
  // After "Scelta errata!" the exercise checks judge the verdict.
  constexpr std::string_view kWrongReply = "Scelta errata!\n";
  for (std::size_t at = text::find(output, "\nOverflow "); at != std::string_view::npos;
       at = text::find(output, "\nOverflow ", at + 1)) {
    const std::size_t start = at + 1;
    if (text::endsWith(output.substr(0, start), kWrongReply)) {
      continue;
    }
    const std::string_view line = lineAt(output, start);
    const std::optional<std::string_view> expected = expectedVerdict(output, start);
    if (!expected) {
      return "an overflow verdict with no operation before it: \"" + std::string(line) + "\"";
    }
    if (!text::same(line, *expected)) {
      return "wrong overflow verdict: \"" + std::string(line) + "\", the model says \"" +
             std::string(*expected) + "\"";
    }
  }
  // Every operation ends with its verdict: an addition right after its rows,
  // a subtraction after its recap line.
  for (std::size_t at = text::find(output, "\n'RISULTATO: "); at != std::string_view::npos;
       at = text::find(output, "\n'RISULTATO: ", at + 1)) {
    // Skips the line end of the result row and the empty line after it: with the row ending at 70,
    // the next text starts at 72.
    const std::size_t next = output.find('\n', at + 1) + 2;
    if (next > output.size()) {
      return std::string("a column addition cut short");
    }
    const std::string_view after = lineAt(output, next);
    // The addition inside a subtraction is followed by the recap line instead of a verdict; the
    // loop below then asks for the verdict after that recap.
    if (!text::startsWith(after, "Overflow ") && !text::startsWith(after, "Ricapitolando:\t")) {
      return "an addition without its overflow verdict: \"" + std::string(after) + "\"";
    }
  }
  for (std::size_t at = text::find(output, "\nRicapitolando:\t"); at != std::string_view::npos;
       at = text::find(output, "\nRicapitolando:\t", at + 1)) {
    const std::size_t next = output.find('\n', at + 1) + 2;
    if (next > output.size() || !text::startsWith(lineAt(output, next), "Overflow ")) {
      return std::string("a subtraction without its overflow verdict");
    }
  }
  return std::nullopt;
}
