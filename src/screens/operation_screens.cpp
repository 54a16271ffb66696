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
#include "console/texts.h"
#include "io/console.h"
#include "number/bit_strings.h"
#include "number/limits.h"
#include "number/number.h"

namespace {

constexpr std::string_view kLowerExtremeNote =
    "NOTA: Si tratta dell'estremo inferiore dell'intervallo di rappresentazione: \n"
    "il risultato di questa operazione non rappresenta il suo opposto (che non e' \n"
    "rappresentabile perche' cade al di fuori dell'intervallo di rappresentazione) \n"
    "bensi' lo stesso numero di partenza. \n\n";

Refusal signChangeRefusal(const Word& word) {
  if (!word.binary) {
    return std::string(texts::kWrongNumber) + "\n\n";
  }
  if (word.cut || word.text.size() > limits::kMaxSignChangeBits) {
    return "\nNumero troppo lungo: il massimo consentito e' " +
           std::to_string(limits::kMaxSignChangeBits) + " bit. Reinseriscilo.\n\n";
  }
  if (bits::outOfRange(word.text)) {
    return std::string(texts::kWrongNumber) + "\n" + std::string(kLowerExtremeNote);
  }
  return std::nullopt;
}

// Returns 4, 8, 16, or -1 for the way back.
int askOperandWidth() {
  const std::string prompt = "\nInserire il numero di bit (4, 8 o 16 bit) degli operandi.\n" +
                             std::string(texts::kBackHint) + "Bit --> ";
  return askOfferedWidthOrBack(prompt);
}

struct Operands {
  Number first;
  Number second;
};

// Both words are asked for before either is checked, and both again after a
// refusal.
Operands askOperands(int width) {
  const auto showHeader = [width] {
    console::out() << "\nInserire i due operandi binari interi.\n(NOTA: Se il numero ha dimensione "
                      "maggiore di "
                   << width << " bit l'operando verra' troncato).\n";
  };
  const auto readBoth = [] {
    console::out() << "Operando 1: ";
    Word first = readWord();
    console::out() << "Operando 2: ";
    return std::pair{std::move(first), readWord()};
  };
  const auto [first, second] =
      askUntilAccepted(showHeader, readBoth, [](const std::pair<Word, Word>& words) {
        return acceptIf(words.first.binary && words.second.binary,
                        "\nERRORE! Uno dei due operandi non e' stato inserito in codice binario, "
                        "reinseriscili.\n\n");
      });
  return {Number(width, Number::kTwosComplement, first.text),
          Number(width, Number::kTwosComplement, second.text)};
}

// Returns 1 (addition), 2 (subtraction) or -1 (type the operands again).
int askOperation() {
  const std::string menu =
      "\nQuale operazione vuoi eseguire? (Inserisci il numero corrispondente)\n"
      "1) Somma\n"
      "2) Sottrazione\n"
      "\n\t[Inserisci -1 per reinserire gli operandi]\n\n" +
      std::string(texts::kOperationPrompt);
  return askChoice(
      menu, {choices::operation::kAddition, choices::operation::kSubtraction, choices::kBack},
      texts::kWrongChoice);
}

void runAddition(const Operands& operands) {
  console::out() << "\nL'operazione di somma viene svolta secondo le regole della somma tra numeri "
                    "binari.\nSe i due operandi sono discordi non c'e' possibilita' di overflow; "
                    "\nse invece sono concordi c'e' possibilita' di overflow: \nse il risultato "
                    "ha segno discorde dagli operandi c'e' stato overflow.\n\n";
  const Number sum = operands.first + operands.second;
  const bool overflow = sum.isOverflowAdd(operands.first, operands.second);
  console::out() << (overflow ? texts::kAdditionOverflow : texts::kOverflowNone) << "\n";
}

void runSubtraction(const Operands& operands) {
  console::out()
      << "\nL'operazione di sottrazione viene svolta in piu' passaggi:\n"
         "1) complemento a due del sottraendo;\n"
         "2) il risultato ottenuto al punto (1) viene sommato al minuendo.\n"
         "Si e' ottenuto cosi' il risultato della sottrazione.\n"
         "Per quanto riguarda l'overflow, se i due operandi iniziali sono concordi "
         "non c'e' possibilita' di overflow;\nse invece sono discordi puo' esserci "
         "trabocco:\nse il risultato ha segno discorde dal primo operando c'e' overflow\n\n";
  const Number difference = operands.first - operands.second;
  const bool overflow = difference.isOverflowSub(operands.first, operands.second);
  console::out() << (overflow ? texts::kSubtractionOverflow : texts::kOverflowNone) << "\n";
}

}  // namespace

void operaz_unarie() {
  const std::string bits = askWord("Inserisci un intero binario: ", signChangeRefusal).text;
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
    console::out() << "\nOP1: " << operands.first.getCa2() << "\nOP2: " << operands.second.getCa2()
                   << "\n";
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
