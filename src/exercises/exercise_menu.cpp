#include "exercises/exercise_menu.h"

#include <iostream>

#include "exercises/conversion_exercises.h"
#include "exercises/operation_exercises.h"
#include "console/reader.h"
#include "console/texts.h"

namespace {

constexpr int kBack = -1;

void printExerciseMenu() {
  std::cout << "\nSu cosa vuoi esercitarti?" << std::endl;
  std::cout << "1) Conversioni;" << std::endl;
  std::cout << "2) Operazioni." << std::endl;
  std::cout << texts::kBackHint << std::endl;
  std::cout << "Esercitazione: ";
}

}  // namespace

void esercitazioni() {
  for (;;) {
    printExerciseMenu();
    const auto choice = readInt();
    if (choice == kBack) {
      return;
    }
    if (choice != 1 && choice != 2) {
      std::cout << "\nScelta errata, reinseriscila." << std::endl << std::endl;
      continue;
    }
    const int backToMenu = choice == 1 ? eserc_conv() : eserc_operaz();
    if (backToMenu == 0) {
      return;
    }
  }
}
