#include "dialogue/run.h"

#include <iostream>

#include "exercises/exercise_menu.h"
#include "console/reader.h"
#include "screens/conversion_screen.h"
#include "console/input_checks.h"
#include "dialogue/menus.h"
#include "screens/operation_screens.h"
#include "console/texts.h"

namespace {

constexpr int kQuit = 4;

// Points the standard streams, which every screen uses, at the given ones
// for the length of one dialogue.
class StandardStreamsRedirect {
 public:
  StandardStreamsRedirect(std::istream& in, std::ostream& out)
      : savedIn_(std::cin.rdbuf(in.rdbuf())), savedOut_(std::cout.rdbuf(out.rdbuf())) {
    std::cin.clear();
    std::cout.clear();
    std::cin.tie(&std::cout);
  }
  ~StandardStreamsRedirect() {
    std::cout.flush();
    std::cin.rdbuf(savedIn_);
    std::cout.rdbuf(savedOut_);
    std::cin.clear();
    std::cout.clear();
  }
  StandardStreamsRedirect(const StandardStreamsRedirect&) = delete;
  StandardStreamsRedirect& operator=(const StandardStreamsRedirect&) = delete;

 private:
  std::streambuf* savedIn_;
  std::streambuf* savedOut_;
};

void printSeparator() {
  std::cout << "\n\t---------------------------------" << std::endl;
}

void conversionSubmenu() {
  for (;;) {
    print_conversione();
    const auto choice = readInt();
    printSeparator();
    if (isConversionChoice(choice)) {
      conversioni(*choice);
      return;
    }
    std::cout << texts::kNoSuchChoice << std::endl << std::endl;
  }
}

void operationsSubmenu() {
  for (;;) {
    print_operazioni();
    const auto choice = readInt();
    if (choice == 1) {
      operaz_unarie();
      return;
    }
    if (choice == 2) {
      operazioni();
      return;
    }
    if (choice == -1) {
      return;
    }
    std::cout << "\n !--Inserisci un numero corretto--! " << std::endl;
  }
}

// Returns the valid main-menu choice, after refusing any other.
int askMainMenuChoice() {
  for (;;) {
    print_menu();
    const auto choice = readInt();
    printSeparator();
    if (choice >= 1 && choice <= kQuit) {
      return *choice;
    }
    std::cout << "Scelta errata! Reinseriscila." << std::endl << std::endl;
  }
}

void mainLoop() {
  std::cout << "\nBenvenuto/a in Velmora'." << std::endl;
  for (int choice = askMainMenuChoice(); choice != kQuit; choice = askMainMenuChoice()) {
    if (choice == 1) {
      conversionSubmenu();
    } else if (choice == 2) {
      operationsSubmenu();
    } else {
      esercitazioni();
    }
  }
}

}  // namespace

int run(std::istream& in, std::ostream& out) {
  const StandardStreamsRedirect redirect(in, out);
  try {
    mainLoop();
    return 0;
  } catch (const InputEnded&) {
    return 1;
  }
}
