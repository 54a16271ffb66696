#include "exercises/operation_exercises.h"

#include <iostream>
#include <optional>
#include <string>

#include "exercises/verdict.h"
#include "number/number.h"
#include "console/reader.h"
#include "console/prompts.h"
#include "console/texts.h"

namespace {

constexpr int kBack = -1;
constexpr int kAddition = 1;
constexpr int kSubtraction = 2;
constexpr int kSignChange = 3;
// Bounds the string a typed bit count can make Velmora draw and print.
constexpr int kMaxSignChangeBits = 1024;

int askOperationChoice() {
  for (;;) {
    std::cout << "\nQuale operazione vuoi eseguire?" << std::endl;
    std::cout << "1) Somma;" << std::endl;
    std::cout << "2) Sottrazione;" << std::endl;
    std::cout << "3) Operazione di cambiamento del segno." << std::endl;
    std::cout << texts::kBackHint << std::endl;
    std::cout << "Operazione: ";
    const auto choice = readInt();
    if (choice == kBack || choice == kAddition || choice == kSubtraction || choice == kSignChange) {
      return *choice;
    }
    std::cout << texts::kNoSuchChoice << std::endl << std::endl;
  }
}

Number drawOperand(int width) {
  Number operand;
  operand.setCa2(operand.buildOp(width));
  operand.setType(Number::kTwosComplement);
  operand.setBit(width);
  return operand;
}

// The reply to the overflow question: 0 for no, 1 for yes; anything else
// matches neither.
std::optional<bool> readOverflowReply() {
  const auto reply = readInt();
  if (reply == 0 || reply == 1) {
    return *reply == 1;
  }
  return std::nullopt;
}

// What sets the addition exercise and the subtraction exercise apart.
struct ArithmeticKind {
  const char* sign;
  Number (*silent)(const Number& first, const Number& second);
  Number (*printed)(const Number& first, const Number& second);
  bool (*overflowed)(const Number& result, const Number& first, const Number& second);
  const char* overflowText;
};

const ArithmeticKind kAdditionExercise{
    " + ", [](const Number& a, const Number& b) { return a.add(b); },
    [](const Number& a, const Number& b) { return a + b; },
    [](const Number& r, const Number& a, const Number& b) { return r.isOverflowAdd(a, b); },
    texts::kAdditionOverflow};

const ArithmeticKind kSubtractionExercise{
    " - ", [](const Number& a, const Number& b) { return a.sub(b); },
    [](const Number& a, const Number& b) { return a - b; },
    [](const Number& r, const Number& a, const Number& b) { return r.isOverflowSub(a, b); },
    texts::kSubtractionOverflow};

const char* overflowVerdict(const ArithmeticKind& kind, bool overflow) {
  return overflow ? kind.overflowText : texts::kOverflowNone;
}

// After a right result: the overflow question and its verdict.
void askOverflow(const ArithmeticKind& kind, bool overflow) {
  std::cout << "Risultato corretto!" << std::endl;
  std::cout << "Se e' presente overflow digita 1 altrimenti 0." << std::endl;
  if (readOverflowReply() == overflow) {
    std::cout << "Esercitazione completata con successo!" << std::endl;
  } else {
    std::cout << "Scelta errata!" << std::endl;
    std::cout << overflowVerdict(kind, overflow) << std::endl;
  }
}

// After a wrong result: the printed procedure and the overflow verdict.
void explainResult(const ArithmeticKind& kind, const Number& first, const Number& second) {
  std::cout << "Risultato errato! Ecco il procedimento corretto: " << std::endl;
  const Number result = kind.printed(first, second);
  std::cout << overflowVerdict(kind, kind.overflowed(result, first, second)) << std::endl;
}

void arithmeticExercise(const ArithmeticKind& kind) {
  const int width = askOfferedWidth("Inserire il numero di bit (4, 8 o 16 bit) degli operandi: ");
  const Number first = drawOperand(width);
  const Number second = drawOperand(width);
  std::cout << "\n" << first.getCa2() << kind.sign << second.getCa2() << " =" << std::endl;
  std::cout << "Inserire il risultato" << std::endl;
  const std::string answer = readWord();
  const Number expected = kind.silent(first, second);
  if (answer == expected.getCa2()) {
    askOverflow(kind, kind.overflowed(expected, first, second));
  } else {
    explainResult(kind, first, second);
  }
}

int askSignChangeBits() {
  for (;;) {
    std::cout << "Inserire il numero di bit: 4, 8 o 16 -> ";
    const auto count = readInt();
    if (count >= 1 && count <= kMaxSignChangeBits) {
      return *count;
    }
    printWidthRefusal();
  }
}

void signChangeExercise() {
  std::cout << "\nEs. Operazione di Cambiamento del Segno" << std::endl << std::endl;
  const int count = askSignChangeBits();
  Number number;
  const std::string bits = number.buildOp(count);
  number.setBin(bits);
  number.setBit(count);
  number.setType(Number::kPureBinary);
  poseQuestion("n: " + bits + " --> -n: ");
  const std::string answer = readWord();
  closeExercise(answer == number.bin_ca2_noTxt(bits), [&] { number.bin_ca2(bits, false); });
}

}  // namespace

int eserc_operaz() {
  const int choice = askOperationChoice();
  if (choice == kBack) {
    return 1;
  }
  if (choice == kSignChange) {
    signChangeExercise();
  } else {
    arithmeticExercise(choice == kSubtraction ? kSubtractionExercise : kAdditionExercise);
  }
  return 0;
}
