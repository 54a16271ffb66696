// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "screens/operation_screens.h"

#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/prompts.h"
#include "io/console.h"
#include "language/catalogue.h"
#include "number/bit_strings.h"
#include "number/limits.h"
#include "number/number.h"

namespace {

Refusal signChangeRefusal(const Word& word) {
  if (!word.binary) {
    return std::string(texts().wrongNumber) + "\n\n";
  }
  if (word.cut || word.text.size() > limits::kMaxSignChangeBits) {
    return texts().tooLongRefusal(limits::kMaxSignChangeBits);
  }
  // Tested last, on a word already known to be binary and short enough. A word such as "1000" is
  // refused because its sign change is "1000" again: flipped to "0111", plus one.
  if (bits::outOfRange(word.text)) {
    return std::string(texts().wrongNumber) + "\n" + std::string(texts().lowerExtremeNote);
  }
  return std::nullopt;
}

// Returns 4, 8, 16, or -1 for the way back.
int askOperandWidth() {
  const std::string prompt = std::string(texts().operandWidthHeading) +
                             std::string(texts().backHint) + std::string(texts().bitsPrompt);
  return askOfferedWidthOrBack(prompt);
}

struct Operands {
  Number first;
  Number second;
};

// Both words are asked for before either is checked, and both again after a
// refusal.
Operands askOperands(int width) {
  const auto showHeader = [width] { console::out() << texts().operandsHeader(width); };
  const auto readBoth = [] {
    console::out() << texts().operand1Prompt;
    Word first = readWord();
    console::out() << texts().operand2Prompt;
    // The first word is already read by now, so the second prompt cannot appear before it.
    return std::pair{std::move(first), readWord()};
  };
  const auto [first, second] =
      askUntilAccepted(showHeader, readBoth, [](const std::pair<Word, Word>& words) {
        // Only the digits are checked here, not the length, which the Number constructor settles.
        return acceptIf(words.first.binary && words.second.binary, texts().operandsRefusal);
      });
  // Fits each word to the width as two's complement: at 4 bits, "101" is extended with its sign to
  // "1101", and "10110" keeps its leftmost four, "1011".
  return {Number(width, Number::kTwosComplement, first.text),
          Number(width, Number::kTwosComplement, second.text)};
}

// Returns 1 (addition), 2 (subtraction) or -1 (type the operands again).
int askOperation() {
  const std::string menu =
      std::string(texts().operationMenu) + std::string(texts().operationPrompt);
  return askChoice(
      menu, {choices::operation::kAddition, choices::operation::kSubtraction, choices::kBack},
      texts().wrongChoice);
}

void runAddition(const Operands& operands) {
  console::out() << texts().additionRule;
  const Number sum = operands.first + operands.second;
  // Asked of the sum, with the operands in order: 0111 + 0001 gives 1000, where two equal signs
  // produce the other one, so it overflows.
  const bool overflow = sum.isOverflowAdd(operands.first, operands.second);
  console::out() << (overflow ? texts().additionOverflow : texts().overflowNone) << "\n";
}

void runSubtraction(const Operands& operands) {
  console::out() << texts().subtractionRule;
  const Number difference = operands.first - operands.second;
  // The order of the operands matters, as the result's sign is compared with the minuend's: 0111 -
  // 1111 is 7 - (-1) and gives 1000, an overflow.
  const bool overflow = difference.isOverflowSub(operands.first, operands.second);
  console::out() << (overflow ? texts().subtractionOverflow : texts().overflowNone) << "\n";
}

}  // namespace

void operaz_unarie() {
  const std::string bits = askWord(texts().signChangePrompt, signChangeRefusal).text;
  // The width is the typed length, so `bin` keeps the word unchanged and bin_ca2 inverts each of
  // its characters.
  Number number(static_cast<int>(bits.size()), Number::kPureBinary, bits);
  console::out() << "\n";
  number.setCa2(number.bin_ca2(bits, false));
}

void operazioni() {
  const int width = askOperandWidth();
  console::out() << "\n\n";
  if (width == choices::kBack) {
    return;
  }
  for (;;) {
    const Operands operands = askOperands(width);
    // Echoes the operands as fitted to the width, which may differ from what was typed.
    console::out() << texts().operandsEcho(operands.first.getCa2(), operands.second.getCa2());
    // Going back from this menu matches neither branch below, so the loop asks for new operands at
    // the same width; a finished addition or subtraction leaves the screen.
    const int operation = askOperation();
    if (operation == choices::operation::kAddition) {
      runAddition(operands);
      return;
    }
    if (operation == choices::operation::kSubtraction) {
      runSubtraction(operands);
      return;
    }
  }
}
