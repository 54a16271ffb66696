// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "screen_checks.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/procedures.h"
#include "model/twos_complement.h"
#include "procedure_checks.h"
#include "text_search.h"

namespace {

using Violation = std::optional<std::string>;

// Finds each place where a screen asked for input, takes the word typed there and compares what
// was printed next with what the model says should follow. firstScreenViolation walks the prompts
// in kPromptChecks and hands each check the position just after the prompt; the check looks back
// from there for earlier input it depends on, such as a width or a first operand. A check that
// lacks the input it needs passes, and the first mismatch ends the walk.
constexpr std::string_view kWidthPrompt = "Inserire il numero di bit (4, 8 o 16 bit): ";
constexpr std::string_view kValuePrompt = "Numero Decimale: ";
constexpr std::string_view kPatternPrompt = "Numero Compl. a 2: ";
constexpr std::string_view kSignChangePrompt = "Inserisci un intero binario: ";
constexpr std::string_view kOperandsNote = "(NOTA: Se il numero ha dimensione maggiore di ";
constexpr std::string_view kFirstOperandPrompt = "Operando 1: ";
constexpr std::string_view kSecondOperandPrompt = "Operando 2: ";
constexpr std::string_view kOperationPrompt =
    "\n\t[Inserisci -1 per reinserire gli operandi]\n\nOperazione: ";
constexpr std::string_view kWrongNumber = "\nNumero errato. Reinseriscilo.\n";

// The number typed after the last `prompt` that ends at or before `end`.
std::optional<std::int64_t> numberTypedAfter(const Transcript& transcript, std::string_view prompt,
                                             std::size_t end) {
  // Looking back from `end` finds the latest prompt, so when a number was asked for several times
  // the last one typed counts.
  const std::size_t at = text::findLast(transcript.output, prompt, end);
  if (at == text::npos) {
    return std::nullopt;
  }
  const auto word = wordTypedAt(transcript, at + prompt.size());
  return word ? numberStarting(*word) : std::nullopt;
}

// An operand as the operation screen keeps it: cut to the width, or
// extended to the left with copies of its first bit.
std::string normalised(std::string_view word, std::size_t width) {
  // At width 4, "101101" is cut to "1011" and "10" becomes "1110". The word must not be empty when
  // it is extended, since its first character is the one repeated.
  if (word.size() >= width) {
    return std::string(word.substr(0, width));
  }
  return std::string(width - word.size(), word.front()) + std::string(word);
}

bool isBinary(std::string_view word) {
  return reference::isBitString(word);
}

// True for a 1 followed by zeros only, such as "1000": that is -8, and +8 does not fit in 4 bits.
// The word must have at least one character.
bool isLowerExtreme(std::string_view word) {
  return word.front() == '1' && text::find(word, "1", 1) == text::npos;
}

// Only the text starting at `at` and as long as `expected` is judged; whatever the screen prints
// after it is left to other checks.
Violation expectAt(std::string_view output, std::size_t at, const std::string& expected,
                   std::string_view what) {
  if (!text::hasAt(output, at, expected)) {
    return std::string(what) + ": " + firstDifference(expected, output.substr(at));
  }
  return std::nullopt;
}

// What follows a value typed at the decimal-to-Ca2 screen (none: not a
// number).
std::string afterValue(std::optional<std::int64_t> value, std::size_t width) {
  if (value && reference::fitsWidth(*value, width)) {
    return procedure::decimalToCa2(*value, width);
  }
  // Half the number of patterns gives the range: at width 4 it is 8, so the refusal reads "da -8 a
  // +7". The width must be at least 1 for the shift to be valid.
  const std::int64_t half = std::int64_t{1} << (width - 1);
  return "\nNumero errato o probabilmente non idoneo al range consentito. Reinseriscilo.\n\n"
         "Range: da " +
         std::to_string(-half) + " a +" + std::to_string(half - 1) + "\n";
}

Violation checkValue(const Transcript& transcript, std::size_t end) {
  const auto word = wordTypedAt(transcript, end);
  const auto width = numberTypedAfter(transcript, kWidthPrompt, end);
  if (!word || !width) {
    return std::nullopt;  // input ended, or no width: the prompt loop judges that
  }
  return expectAt(transcript.output, end,
                  afterValue(numberStarting(*word), static_cast<std::size_t>(*width)),
                  "the decimal-to-Ca2 screen");
}

Violation checkPattern(const Transcript& transcript, std::size_t end) {
  const auto word = wordTypedAt(transcript, end);
  if (!word) {
    return std::nullopt;
  }
  std::string expected;
  // The order decides which refusal is expected: a word of 70 characters with a 2 in it is a wrong
  // number, not one that is too long.
  if (!isBinary(*word)) {
    expected = std::string(kWrongNumber) + "\n";
  } else if (word->size() > 64) {
    expected = "\nNumero troppo lungo: il massimo consentito e' 64 bit. Reinseriscilo.\n\n";
  } else {
    expected = "\n" + procedure::ca2ToDecimal(*word);
  }
  return expectAt(transcript.output, end, expected, "the Ca2-to-decimal screen");
}

Violation checkSignChange(const Transcript& transcript, std::size_t end) {
  const auto word = wordTypedAt(transcript, end);
  if (!word) {
    return std::nullopt;
  }
  std::string expected;
  if (!isBinary(*word)) {
    expected = std::string(kWrongNumber) + "\n";
  } else if (word->size() > 1024) {
    expected = "\nNumero troppo lungo: il massimo consentito e' 1024 bit. Reinseriscilo.\n\n";
  } else if (isLowerExtreme(*word)) {
    expected = std::string(kWrongNumber) + "NOTA: Si tratta dell'estremo inferiore";
  } else {
    expected = "\n" + procedure::signChange(*word, false);
  }
  return expectAt(transcript.output, end, expected, "the sign-change screen");
}

// The operands typed at `secondEnd` (the end of "Operando 2: ") and before.
Violation checkOperands(const Transcript& transcript, std::size_t secondEnd) {
  const std::string_view output = transcript.output;
  const std::size_t firstAt = text::findLast(output, kFirstOperandPrompt, secondEnd);
  const std::size_t note = text::findLast(output, kOperandsNote, secondEnd);
  // The width is read from the note printed on the screen, not from the keys. Two characters are
  // enough for 4, 8 or 16.
  const auto width = note == text::npos
                         ? std::nullopt
                         : numberStarting(output.substr(note + kOperandsNote.size(), 2));
  const auto second = wordTypedAt(transcript, secondEnd);
  if (firstAt == text::npos || !width || !second) {
    return std::nullopt;
  }
  const auto first = wordTypedAt(transcript, firstAt + kFirstOperandPrompt.size());
  if (!first) {
    return std::nullopt;
  }
  // One bad operand refuses both, and this is judged only after the second, because the screen
  // checks them together.
  if (!isBinary(*first) || !isBinary(*second)) {
    return expectAt(output, secondEnd,
                    "\nERRORE! Uno dei due operandi non e' stato inserito in codice binario, "
                    "reinseriscili.\n\n",
                    "the operation screen");
  }
  const auto bits = static_cast<std::size_t>(*width);
  return expectAt(
      output, secondEnd,
      "\nOP1: " + normalised(*first, bits) + "\nOP2: " + normalised(*second, bits) + "\n",
      "the operation screen's echo");
}

// The addition or subtraction chosen at `end`, of the operands last echoed.
Violation checkOperation(const Transcript& transcript, std::size_t end) {
  const std::string_view output = transcript.output;
  const auto word = wordTypedAt(transcript, end);
  const auto choice = word ? numberStarting(*word) : std::nullopt;
  // Other choices, such as the -1 that asks for the operands again, start no working, so there is
  // nothing to compare.
  if (choice != 1 && choice != 2) {
    return std::nullopt;
  }
  // The operands are taken from the echo because it shows them after normalising. checkOperands
  // compares that echo with the words typed, so the two checks together tie the working to the
  // input.
  const std::size_t echo = text::findLast(output, "\nOP1: ", end);
  if (echo == text::npos) {
    return "an operation without operands";
  }
  // "\nOP1: A\nOP2: B\n"
  constexpr std::size_t kLabel = 6;
  // For "\nOP1: 0011\nOP2: 0001\n" found at 0, the first operand starts at 6 and the second
  // newline is at 10, giving 4 characters; the second starts at 16 and ends at 20.
  const std::size_t secondAt = output.find('\n', echo + 1);
  const std::string_view first = output.substr(echo + kLabel, secondAt - echo - kLabel);
  const std::size_t secondEnd = output.find('\n', secondAt + 1);
  const std::string_view second = output.substr(secondAt + kLabel, secondEnd - secondAt - kLabel);
  const std::string expected = *choice == 1 ? procedure::columnAddition(first, second)
                                            : procedure::subtraction(first, second);
  // The working is found by its first words, searching forward from the prompt, so text printed
  // between the two is not compared.
  const std::size_t working =
      text::find(output, *choice == 1 ? "'RIPORTO': \t" : "Si svolge il punto (1)", end);
  if (working == text::npos) {
    return "an operation chosen and not done";
  }
  return expectAt(output, working, expected, "the operation screen's working");
}

using Check = Violation (*)(const Transcript&, std::size_t);

struct PromptCheck {
  std::string_view prompt;
  Check check;
};

// The order of this table, not of the output, settles which violation is reported when there are
// several. The width and first operand prompts have no entry of their own, since the checks here
// look them up.
constexpr PromptCheck kPromptChecks[] = {
    {kValuePrompt, checkValue},           {kPatternPrompt, checkPattern},
    {kSignChangePrompt, checkSignChange}, {kSecondOperandPrompt, checkOperands},
    {kOperationPrompt, checkOperation},
};

}  // namespace

std::optional<std::string> firstScreenViolation(const Transcript& transcript) {
  for (const PromptCheck& entry : kPromptChecks) {
    // A screen can be shown many times in one session, so the search resumes one character past
    // each match until no prompt is left.
    for (std::size_t at = text::find(transcript.output, entry.prompt); at != text::npos;
         at = text::find(transcript.output, entry.prompt, at + 1)) {
      if (Violation violation = entry.check(transcript, at + entry.prompt.size())) {
        return violation;
      }
    }
  }
  return std::nullopt;
}
