#include "screens/operation_screens.h"

#include <iostream>
#include <optional>
#include <string>

#include "number/number.h"
#include "console/reader.h"
#include "console/input_checks.h"
#include "console/prompts.h"
#include "console/texts.h"

namespace {

constexpr int kBack = -1;
constexpr int kAddition = 1;
constexpr int kSubtraction = 2;

void printLowerExtremeNote() {
  std::cout << texts::kWrongNumber << std::endl;
  std::cout << "NOTA: Si tratta dell'estremo inferiore dell'intervallo di rappresentazione: \n";
  std::cout << "il risultato di questa operazione non rappresenta il suo opposto (che non e' \n";
  std::cout << "rappresentabile perche' cade al di fuori dell'intervallo di rappresentazione) \n";
  std::cout << "bensi' lo stesso numero di partenza. " << std::endl << std::endl;
}

std::string askSignChangeOperand() {
  for (;;) {
    std::cout << "Inserisci un intero binario: ";
    std::string word = readWord();
    if (!isBinary(word)) {
      std::cout << texts::kWrongNumber << std::endl << std::endl;
    } else if (outOfRange(word)) {
      printLowerExtremeNote();
    } else {
      return word;
    }
  }
}

// Returns 4, 8, 16, or -1 for the way back.
int askOperandWidth() {
  for (;;) {
    std::cout << "\nInserire il numero di bit (4, 8 o 16 bit) degli operandi.\n";
    std::cout << texts::kBackHint << std::endl;
    std::cout << "Bit --> ";
    const auto width = readInt();
    if (isOfferedWidth(width) || width == kBack) {
      return *width;
    }
    printWidthRefusal();
  }
}

struct Operands {
  Number first;
  Number second;
};

Operands askOperands(int width) {
  for (;;) {
    std::cout << "\nInserire i due operandi binari interi.\n(NOTA: Se il numero ha dimensione "
                 "maggiore di "
              << width << " bit l'operando verra' troncato)." << std::endl;
    std::cout << "Operando 1: ";
    const std::string first = readWord();
    std::cout << "Operando 2: ";
    const std::string second = readWord();
    if (isBinary(first) && isBinary(second)) {
      return {Number(width, Number::kTwosComplement, first),
              Number(width, Number::kTwosComplement, second)};
    }
    std::cout << "\nERRORE! Uno dei due operandi non e' stato inserito in codice binario, "
                 "reinseriscili."
              << std::endl
              << std::endl;
  }
}

// Returns 1 (addition), 2 (subtraction) or -1 (type the operands again).
int askOperation() {
  for (;;) {
    std::cout << "\nQuale operazione vuoi eseguire? (Inserisci il numero corrispondente)\n";
    std::cout << "1) Somma" << std::endl;
    std::cout << "2) Sottrazione" << std::endl;
    std::cout << "\n\t[Inserisci -1 per reinserire gli operandi]\n" << std::endl;
    std::cout << "Operazione: ";
    const auto choice = readInt();
    if (choice == kAddition || choice == kSubtraction || choice == kBack) {
      return *choice;
    }
    std::cout << "\nScelta errata! Reinseriscila." << std::endl << std::endl;
  }
}

void runAddition(const Operands& operands) {
  std::cout << "\nL'operazione di somma viene svolta secondo le regole della somma tra numeri ";
  std::cout << "binari.\nSe i due operandi sono discordi non c'e' possibilit\xE0 di overflow; ";
  std::cout << "\nse invece sono concordi c'e' possibilita' di overflow: \nse il risultato ";
  std::cout << "ha segno discorde dagli operandi c'e' stato overflow.\n\n";
  const Number sum = operands.first + operands.second;
  const bool overflow = sum.isOverflowAdd(operands.first, operands.second);
  std::cout << (overflow ? texts::kAdditionOverflow : texts::kOverflowNone) << std::endl;
}

void runSubtraction(const Operands& operands) {
  std::cout << "\nL'operazione di sottrazione viene svolta in piu' passaggi:\n";
  std::cout << "1) complemento a due del sottraendo;\n";
  std::cout << "2) il risultato ottenuto al punto (1) viene sommato al minuendo.\n";
  std::cout << "Si e' ottenuto cosi' il risultato della sottrazione.\n";
  std::cout << "Per quanto riguarda l'overflow, se i due operandi iniziali sono concordi ";
  std::cout << "non c'e' possibilita' di overflow;\nse invece sono discordi puo' esserci trabocco:";
  std::cout << "\nse il risultato ha segno discorde dal primo operando c'e' overflow" << std::endl
            << std::endl;
  const Number difference = operands.first - operands.second;
  const bool overflow = difference.isOverflowSub(operands.first, operands.second);
  std::cout << (overflow ? texts::kSubtractionOverflow : texts::kOverflowNone) << std::endl;
}

}  // namespace

void operaz_unarie() {
  const std::string word = askSignChangeOperand();
  Number number(static_cast<int>(word.size()), Number::kPureBinary, word);
  std::cout << std::endl;
  number.setCa2(number.bin_ca2(word, false));
}

void operazioni() {
  const int width = askOperandWidth();
  std::cout << std::endl << std::endl;
  if (width == kBack) {
    return;
  }
  for (;;) {
    const Operands operands = askOperands(width);
    std::cout << "\nOP1: " << operands.first.getCa2() << "\nOP2: " << operands.second.getCa2()
              << std::endl;
    const int operation = askOperation();
    if (operation == kAddition) {
      runAddition(operands);
      return;
    }
    if (operation == kSubtraction) {
      runSubtraction(operands);
      return;
    }
  }
}
