// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "screens/conversion_screen.h"

#include <cassert>
#include <cstdint>
#include <ostream>
#include <string>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/prompts.h"
#include "io/console.h"
#include "language/catalogue.h"
#include "number/limits.h"
#include "number/number.h"

namespace {

// Both bounds are inclusive.
struct Range {
  std::int64_t lower;
  std::int64_t upper;
};

// The values of a `width`-bit two's complement; width is 1 to 32.
Range rangeOf(int width) {
  assert(width >= 1 && width <= 32);
  // Computed in 64 bits so that width 32 does not overflow; width 4 gives a half of 8 and the
  // range -8 to 7.
  const std::int64_t half = std::int64_t{1} << (width - 1);
  return {-half, half - 1};
}

int askValueInRange(int width) {
  const Range range = rangeOf(width);
  const std::string refusal = texts().rangeRefusal(range.lower, range.upper);
  // A word that is no int and a value out of range get the same refusal, so an accepted optional
  // holds a value and can be dereferenced.
  return *askUntilAccepted(
      [] { console::out() << texts().decimalPrompt; }, [] { return readInt(); },
      [&](std::optional<int> value) {
        return acceptIf(value && *value >= range.lower && *value <= range.upper, refusal);
      });
}

void convertDecimalToCa2() {
  console::out() << texts().decimalToCa2Title;
  const int width = askOfferedWidth(texts().conversionWidthPrompt);
  const int value = askValueInRange(width);
  Number number(value);
  // The width must be set before dec_ca2 runs, since it pads and inverts to `bit` characters and
  // the one-argument constructor leaves that at 0.
  number.setBit(width);
  number.setCa2(number.dec_ca2(value));
}

Refusal convertibleCa2Refusal(const Word& word) {
  if (!word.binary) {
    return std::string(texts().wrongNumber) + "\n\n";
  }
  // A word marked as cut is refused even when the text kept would fit. Up to 64 bits, the value
  // fits the 64-bit integer that ca2_dec returns.
  return acceptIf(!word.cut && word.text.size() <= limits::kMaxConvertibleBits,
                  texts().tooLongRefusal(limits::kMaxConvertibleBits));
}

void convertCa2ToDecimal() {
  console::out() << texts().ca2ToDecimalTitle;
  const std::string bits = askWord(texts().ca2Prompt, convertibleCa2Refusal).text;
  // The typed length becomes the width, so the constructor neither cuts nor extends the string,
  // and ca2_dec walks exactly the characters typed.
  Number number(static_cast<int>(bits.size()), Number::kTwosComplement, bits);
  console::out() << "\n";
  number.setDec(number.ca2_dec(bits));
}

}  // namespace

void conversioni(int choice) {
  if (choice == choices::conversion::kDecimalToCa2) {
    convertDecimalToCa2();
  } else if (choice == choices::conversion::kCa2ToDecimal) {
    convertCa2ToDecimal();
  } else if (choice != choices::kBack) {
    console::out() << texts().conversionError;
  }
}
