#include "screens/conversion_screen.h"

#include <cmath>
#include <iostream>
#include <string>

#include "number/number.h"
#include "console/reader.h"
#include "console/input_checks.h"
#include "console/prompts.h"
#include "console/texts.h"

namespace {

// The widest string whose value converts exactly.
constexpr std::size_t kMaxConvertibleBits = 64;

int askValueInRange(int width) {
  const double half = std::pow(2.0, width) / 2;
  const double lower = -half;
  const double upper = half - 1;
  for (;;) {
    std::cout << "Numero Decimale: ";
    const auto value = readInt();
    if (value && *value >= lower && *value <= upper) {
      return *value;
    }
    std::cout << "\nNumero errato o probabilmente non idoneo al range consentito. Reinseriscilo."
              << std::endl
              << std::endl;
    std::cout << "Range: da " << lower << " a +" << upper << std::endl;
  }
}

void convertDecimalToCa2() {
  std::cout << "\nConversione Decimale (intero) - Compl a 2 (binario intero)" << std::endl
            << std::endl;
  const int width = askOfferedWidth(
      "A quanti bit vuoi effettuare la conversione?\nInserire il numero di bit (4, 8 o 16 bit): ");
  const int value = askValueInRange(width);
  Number number(value);
  number.setBit(width);
  number.setCa2(number.dec_ca2(value));
}

std::string askConvertibleCa2() {
  for (;;) {
    std::cout << "Numero Compl. a 2: ";
    std::string word = readWord();
    if (!isBinary(word)) {
      std::cout << texts::kWrongNumber << std::endl << std::endl;
    } else if (word.size() > kMaxConvertibleBits) {
      std::cout << "\nNumero troppo lungo: il massimo consentito e' 64 bit. Reinseriscilo."
                << std::endl
                << std::endl;
    } else {
      return word;
    }
  }
}

void convertCa2ToDecimal() {
  std::cout << "\nConversione Compl a 2 (binario intero) - Decimale (intero)." << std::endl
            << std::endl;
  const std::string word = askConvertibleCa2();
  Number number(static_cast<int>(word.size()), Number::kTwosComplement, word);
  std::cout << std::endl;
  number.setDec(number.ca2_dec(word));
}

}  // namespace

void conversioni(int choice) {
  if (choice == 1) {
    convertDecimalToCa2();
  } else if (choice == 2) {
    convertCa2ToDecimal();
  } else if (choice != -1) {
    std::cout << "ERRORE!" << std::endl << std::endl;
  }
}
