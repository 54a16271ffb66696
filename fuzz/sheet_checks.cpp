// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "sheet_checks.h"

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/c_library_rand.h"
#include "model/procedures.h"
#include "model/twos_complement.h"
#include "procedure_checks.h"

namespace {

using Violation = std::optional<std::string>;

// Rebuilds a printed exercise sheet from its count and seed, then reads the output from start to
// end against it. drawnSheet replays the random draws to get the exercises; a single Reader then
// passes through the header, the exercises as posed and the key, each stage starting where the one
// before stopped. Because one generator feeds the whole sheet, a draw added, left out or moved
// changes what comes after it. The first part that differs is reported, and text left over after
// the key is a violation too.
enum class Kind { kDecimalToCa2, kCa2ToDecimal, kSignChange, kAddition, kSubtraction };

// This is the order each shuffle starts from, so changing it changes the sheet drawn for a seed.
constexpr std::array kKinds{Kind::kDecimalToCa2, Kind::kCa2ToDecimal, Kind::kSignChange,
                            Kind::kAddition, Kind::kSubtraction};
// A draw picks the width by its index here, so the order of the widths matters as well as their
// values.
constexpr std::array<std::size_t, 3> kWidths{4, 8, 16};

constexpr std::string_view kOverflowQuestion = "Se e' presente overflow digita 1 altrimenti 0.";
constexpr std::string_view kNoOverflow = "Overflow assente";
constexpr std::string_view kAdditionOverflow =
    "Overflow presente: il risultato ha segno discorde con gli operandi concordi";
constexpr std::string_view kSubtractionOverflow =
    "Overflow presente: il risultato ha segno discorde con il primo operando";

// One exercise as the model draws it: the value to convert, or the bits to
// convert, change the sign of or take as the first operand.
struct Exercise {
  // The enumerator's value also indexes the titles in titleOf.
  Kind kind;
  std::size_t width;
  // Used by decimal-to-Ca2 alone. The other kinds leave it at 0 and use the bit strings, of which
  // `second` is filled only for operations.
  std::int64_t value = 0;
  std::string first;
  std::string second;

  bool isArithmetic() const { return kind == Kind::kAddition || kind == Kind::kSubtraction; }
};

// Turns the model's random numbers into exercise parts. Each call moves the one generator on, so
// callers must ask in the order the sheet was drawn.
class Draws {
 public:
  explicit Draws(std::uint32_t seed) : rand_(seed) {}

  // Gives 0 to bound - 1 from exactly one draw; the bound must not be zero.
  std::size_t below(std::size_t bound) { return static_cast<std::size_t>(rand_.next()) % bound; }

  // Takes one draw per bit, leftmost first, and keeps only whether it is odd: draws of 6, 3, 8, 5
  // give "0101".
  std::string bits(std::size_t count) {
    std::string drawn;
    for (std::size_t i = 0; i < count; ++i) {
      drawn += static_cast<char>('0' + rand_.next() % 2);
    }
    return drawn;
  }

  // Covers the whole range of the width. At width 4 the count is 16, so a draw of 21 leaves 5, and
  // 5 - 8 gives -3.
  std::int64_t value(std::size_t width) {
    const std::int64_t count = std::int64_t{1} << width;
    return rand_.next() % count - count / 2;
  }

 private:
  reference::CLibraryRand rand_;
};

Exercise drawnExercise(Kind kind, Draws& draws) {
  // The width is drawn before the values, for it sets how many bits follow or the range of the
  // value.
  Exercise exercise{kind, kWidths[draws.below(kWidths.size())], 0, {}, {}};
  switch (kind) {
    case Kind::kDecimalToCa2:
      exercise.value = draws.value(exercise.width);
      break;
    case Kind::kCa2ToDecimal:
    case Kind::kSignChange:
      exercise.first = draws.bits(exercise.width);
      break;
    case Kind::kAddition:
    case Kind::kSubtraction:
      // The operands are drawn in separate statements to fix their order; as arguments of one
      // function call they could be evaluated either way round.
      exercise.first = draws.bits(exercise.width);
      exercise.second = draws.bits(exercise.width);
      break;
  }
  return exercise;
}

std::string titleOf(const Exercise& exercise) {
  // Must stay in the order of Kind, whose value is the index.
  static constexpr std::array<std::string_view, 5> kTitles{
      "Conversione da decimale a Ca2", "Conversione da Ca2 a decimale", "Cambiamento del segno",
      "Somma", "Sottrazione"};
  return std::string(kTitles[static_cast<std::size_t>(exercise.kind)]) + " su " +
         std::to_string(exercise.width) + " bit";
}

// The question line up to where the answer goes.
std::string questionOf(const Exercise& exercise) {
  switch (exercise.kind) {
    case Kind::kDecimalToCa2:
      return "Dec: " + std::to_string(exercise.value) + " --> Ca2: ";
    case Kind::kCa2ToDecimal:
      return "Ca2: " + exercise.first + " --> Dec: ";
    case Kind::kSignChange:
      return "n: " + exercise.first + " --> -n: ";
    case Kind::kAddition:
      return exercise.first + " + " + exercise.second + " = ";
    // Subtraction leaves the switch for the return at the end, so the function returns on every
    // path.
    case Kind::kSubtraction:
      break;
  }
  return exercise.first + " - " + exercise.second + " = ";
}

// The sheet's exercises: each run of five holds the five kinds in an order
// shuffled by Fisher and Yates from the last place down; an exercise draws its
// width, then its values, and is drawn again while it repeats an earlier one.
std::vector<Exercise> drawnSheet(int count, std::uint32_t seed) {
  Draws draws(seed);
  std::vector<Exercise> exercises;
  std::set<std::string> seen;
  auto kinds = kKinds;
  for (int i = 0; i < count; ++i) {
    const auto place = static_cast<std::size_t>(i) % kKinds.size();
    // Each run of five starts again from kKinds rather than from the previous shuffle, so its
    // order depends only on its own draws.
    if (place == 0) {
      kinds = kKinds;
      // Four draws per run, with bounds 5, 4, 3 and 2. Place j may be swapped with itself, so a
      // kind can stay where it is.
      for (std::size_t j = kinds.size() - 1; j > 0; --j) {
        std::swap(kinds[j], kinds[draws.below(j + 1)]);
      }
    }
    Exercise exercise = drawnExercise(kinds[place], draws);
    // The title carries the width, so "Dec: 3" on 4 bits and on 8 bits are different exercises. A
    // redraw keeps the kind but may change the width, and its draws count towards all later ones.
    // The loop needs an exercise of that kind still unused: decimal-to-Ca2 has 16 + 256 + 65536 of
    // them.
    while (!seen.insert(titleOf(exercise) + questionOf(exercise)).second) {
      exercise = drawnExercise(kinds[place], draws);
    }
    exercises.push_back(std::move(exercise));
  }
  return exercises;
}

std::string withoutOuterLineEnds(const std::string& text) {
  const std::size_t first = text.find_first_not_of('\n');
  if (first == std::string::npos) {
    return "";
  }
  // For "\n\nA\nB\n" the first other character is at 2 and the last at 4, so 4 + 1 - 2 = 3
  // characters remain, "A\nB". Newlines inside the text, and spaces or tabs at its ends, are kept.
  return text.substr(first, text.find_last_not_of('\n') + 1 - first);
}

// What the key gives for an exercise: the answer, the verdict (for an
// operation) and the procedure.
struct Solution {
  std::string answer;
  std::string verdict;
  std::string procedure;
};

// Conversions and sign changes get an empty verdict, which tells checkKey to expect no verdict
// line.
Solution solutionOf(const Exercise& exercise) {
  switch (exercise.kind) {
    case Kind::kDecimalToCa2:
      return {reference::patternOf(exercise.value, exercise.width), "",
              procedure::decimalToCa2(exercise.value, exercise.width)};
    case Kind::kCa2ToDecimal:
      return {reference::decimalValueOf(exercise.first), "",
              procedure::ca2ToDecimal(exercise.first)};
    case Kind::kSignChange:
      return {reference::negationOf(exercise.first), "",
              procedure::signChange(exercise.first, false)};
    case Kind::kAddition: {
      const std::string sum = reference::columnSum(exercise.first, exercise.second).sum;
      const bool overflow = reference::additionOverflows(exercise.first, exercise.second, sum);
      return {sum, std::string(overflow ? kAdditionOverflow : kNoOverflow),
              procedure::columnAddition(exercise.first, exercise.second)};
    }
    case Kind::kSubtraction:
      break;
  }
  // For 0111 - 1111 the negation of the second operand is 0001 and the sum is 1000. That is 7 -
  // (-1) = 8, above the 4-bit maximum of 7, so the sign differs from the first operand's and the
  // verdict is overflow.
  const std::string difference =
      reference::columnSum(exercise.first, reference::negationOf(exercise.second)).sum;
  const bool overflow =
      reference::subtractionOverflows(exercise.first, exercise.second, difference);
  return {difference, std::string(overflow ? kSubtractionOverflow : kNoOverflow),
          procedure::subtraction(exercise.first, exercise.second)};
}

// Reads the sheet from the start, one expected part after another.
class Reader {
 public:
  explicit Reader(std::string_view output) : output_(output) {}

  // Whether `expected` comes next; a description of the difference if not.
  Violation expect(std::string_view expected, const std::string& what) {
    // The position moves only on a match, so after a failure it still points at the part that was
    // wrong. It never passes the end of the output, which keeps this substr valid.
    const std::string_view actual = output_.substr(at_);
    if (actual.starts_with(expected)) {
      at_ += expected.size();
      return std::nullopt;
    }
    // The text shown to firstDifference is cut to 80 characters past the expected length, so a
    // mismatch near the top does not bring in the rest of the sheet.
    return what + ": " + firstDifference(expected, actual.substr(0, expected.size() + 80));
  }

  // The rest of the line, without its line end, which it skips.
  std::string_view line() {
    // A last line without a newline ends at the end of the output. The position is held there as
    // well, so further reads give empty text.
    const std::size_t end = std::min(output_.find('\n', at_), output_.size());
    const std::string_view read = output_.substr(at_, end - at_);
    at_ = std::min(end + 1, output_.size());
    return read;
  }

  bool atEnd() const { return at_ == output_.size(); }

 private:
  std::string_view output_;
  std::size_t at_ = 0;
};

std::string header(int count, std::uint32_t seed) {
  return "Velmora: scheda di esercizi\nSeme: " + std::to_string(seed) +
         "\nEsercizi: " + std::to_string(count) + "\n\nNome: " + std::string(40, '_') +
         "\n\nClasse: " + std::string(16, '_') + "\n\n\n";
}

// Takes an index from 0 and prints it from 1, as the sheet numbers its exercises.
std::string numbered(std::size_t index, std::string_view what) {
  return "exercise " + std::to_string(index + 1) + " " + std::string(what);
}

// The exercises as posed: first none twice (a line pair seen before), then
// each the one the model draws, with room to answer.
Violation checkPosed(Reader& reader, const std::vector<Exercise>& exercises, std::uint32_t seed) {
  // Holds the lines as printed, apart from the set drawnSheet keeps, so a repeat on the sheet is
  // reported as one and not merely as a difference from the model.
  std::set<std::pair<std::string, std::string>> posed;
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const Exercise& exercise = exercises[i];
    const std::string number = std::to_string(i + 1) + ". ";
    if (auto wrong = reader.expect(number, numbered(i, "is not numbered in turn"))) {
      return wrong;
    }
    // The number has already been read, so this is the rest of its line; the question is the next
    // line.
    const std::string title(reader.line());
    const std::string question(reader.line());
    if (!posed.emplace(title, question).second) {
      return numbered(i, "repeats an earlier one: " + title + " / " + question);
    }
    const std::string drawn = titleOf(exercise) + " / " + questionOf(exercise);
    // The printed question ends in 24 underscores for the answer. They are added only for the
    // comparison, which keeps `drawn` short enough to quote in the message.
    if (title + " / " + question != drawn + std::string(24, '_')) {
      return numbered(i, "is \"" + title + " / " + question + "\" where srand(" +
                             std::to_string(seed) + ") draws \"" + drawn + "\"");
    }
    if (exercise.isArithmetic()) {
      if (auto wrong = reader.expect(std::string(kOverflowQuestion) + " ____\n",
                                     numbered(i, "without its overflow question"))) {
        return wrong;
      }
    }
    // The question's own line end has been read by now, so these three newlines are three blank
    // lines.
    if (auto wrong = reader.expect("\n\n\n", numbered(i, "without room for the working"))) {
      return wrong;
    }
  }
  return std::nullopt;
}

Violation checkKey(Reader& reader, const std::vector<Exercise>& exercises, std::uint32_t seed) {
  // The form feed starts the key on a new page, and the seed is repeated there to match the key
  // with its sheet.
  if (auto wrong =
          reader.expect("\fSoluzioni\nSeme: " + std::to_string(seed) + "\n", "the key's heading")) {
    return wrong;
  }
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    const Exercise& exercise = exercises[i];
    const Solution solution = solutionOf(exercise);
    // Ends with the question and no newline, since the answer follows on the same line where the
    // posed sheet had underscores.
    const std::string posed = "\n\n" + std::to_string(i + 1) + ". " + titleOf(exercise) +
                              "\nRisposta: " + questionOf(exercise);
    if (auto wrong = reader.expect(posed, numbered(i, "in the key"))) {
      return wrong;
    }
    // The answer, the verdict and the procedure are expected one at a time so that the message
    // names the part that is wrong.
    if (auto wrong = reader.expect(solution.answer + "\n", numbered(i, "answered wrong"))) {
      return wrong;
    }
    if (!solution.verdict.empty()) {
      if (auto wrong =
              reader.expect(solution.verdict + "\n", numbered(i, "with a wrong verdict"))) {
        return wrong;
      }
    }
    // The procedures come with blank lines around them from the model; the key prints them
    // without, and with a single line end.
    if (auto wrong =
            reader.expect("Procedimento:\n" + withoutOuterLineEnds(solution.procedure) + "\n",
                          numbered(i, "with a wrong procedure"))) {
      return wrong;
    }
  }
  // Without this, extra text after the last procedure would pass, as the steps above only look for
  // what they expect.
  if (!reader.atEnd()) {
    return std::string("the sheet goes on after the key's last exercise");
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> firstSheetViolation(std::string_view output, int count,
                                               std::uint32_t seed) {
  // The count and seed must be those the sheet was made with; they determine each exercise and
  // also appear in the header.
  const std::vector<Exercise> exercises = drawnSheet(count, seed);
  Reader reader(output);
  if (auto wrong = reader.expect(header(count, seed), "the sheet's header")) {
    return wrong;
  }
  if (auto wrong = checkPosed(reader, exercises, seed)) {
    return wrong;
  }
  return checkKey(reader, exercises, seed);
}
