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
#include "console/texts.h"
#include "io/console.h"
#include "number/limits.h"
#include "number/number.h"

namespace {

struct Range {
  std::int64_t lower;
  std::int64_t upper;
};

// The values of a `width`-bit two's complement; width is 1 to 32.
Range rangeOf(int width) {
  assert(width >= 1 && width <= 32);
  const std::int64_t half = std::int64_t{1} << (width - 1);
  return {-half, half - 1};
}

int askValueInRange(int width) {
  const Range range = rangeOf(width);
  const std::string refusal =
      "\nNumero errato o probabilmente non idoneo al range consentito. Reinseriscilo.\n\n"
      "Range: da " +
      std::to_string(range.lower) + " a +" + std::to_string(range.upper) + "\n";
  return *askUntilAccepted([] { console::out() << "Numero Decimale: "; }, [] { return readInt(); },
                           [&](std::optional<int> value) {
                             return acceptIf(
                                 value && *value >= range.lower && *value <= range.upper, refusal);
                           });
}

void convertDecimalToCa2() {
  console::out() << "\nConversione Decimale (intero) - Compl a 2 (binario intero)\n\n";
  const int width = askOfferedWidth(
      "A quanti bit vuoi effettuare la conversione?\nInserire il numero di bit (4, 8 o 16 bit): ");
  const int value = askValueInRange(width);
  Number number(value);
  number.setBit(width);
  number.setCa2(number.dec_ca2(value));
}

Refusal convertibleCa2Refusal(const Word& word) {
  if (!word.binary) {
    return std::string(texts::kWrongNumber) + "\n\n";
  }
  return acceptIf(!word.cut && word.text.size() <= limits::kMaxConvertibleBits,
                  "\nNumero troppo lungo: il massimo consentito e' 64 bit. Reinseriscilo.\n\n");
}

void convertCa2ToDecimal() {
  console::out() << "\nConversione Compl a 2 (binario intero) - Decimale (intero).\n\n";
  const std::string bits = askWord("Numero Compl. a 2: ", convertibleCa2Refusal).text;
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
    console::out() << "ERRORE!\n\n";
  }
}
