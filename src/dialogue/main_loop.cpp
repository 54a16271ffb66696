// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue/main_loop.h"

#include <ostream>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/prompts.h"
#include "dialogue/menus.h"
#include "exercises/exercise_menu.h"
#include "io/console.h"
#include "language/catalogue.h"
#include "screens/conversion_screen.h"
#include "screens/operation_screens.h"

namespace {

// The main menu and the conversion submenu print a separator after every
// read, whatever was typed.
std::optional<int> readIntThenSeparator() {
  // Reading comes first, so the separator appears below the typed answer; if the read throws at
  // the end of input, no separator is printed.
  const auto choice = readInt();
  console::out() << "\n\t---------------------------------\n";
  return choice;
}

void conversionSubmenu() {
  const int choice =
      *askUntilAccepted(print_conversione, readIntThenSeparator, conversionChoiceRefusal);
  // The choice is passed on unfiltered, so conversioni also receives -1 and the accepted but not
  // offered 3 to 6.
  conversioni(choice);
}

void operationsSubmenu() {
  // Comparing an empty optional with a number gives false, so an answer that is no number matches
  // none of the three entries and is refused; value() therefore finds one.
  const int choice = askUntilAccepted(
                         print_operazioni, [] { return readInt(); },
                         [](std::optional<int> answer) {
                           return acceptIf(answer == choices::operation_kind::kSignChange ||
                                               answer == choices::operation_kind::kArithmetic ||
                                               answer == choices::kBack,
                                           texts().operationKindRefusal);
                         })
                         .value();
  // Going back matches neither branch, so the function just returns and the main loop shows its
  // menu again.
  if (choice == choices::operation_kind::kSignChange) {
    operaz_unarie();
  } else if (choice == choices::operation_kind::kArithmetic) {
    operazioni();
  }
}

int askMainMenuChoice() {
  // An empty answer orders below every number, so it fails the lower bound and is refused like 0
  // or 5.
  return *askUntilAccepted(print_menu, readIntThenSeparator, [](std::optional<int> choice) {
    return acceptIf(
        choice >= choices::main_menu::kConversions && choice <= choices::main_menu::kQuit,
        texts().mainMenuRefusal);
  });
}

}  // namespace

void mainLoop() {
  console::out() << texts().welcome;
  // The menu is asked once before the loop and again after each submenu returns. Picking 4 ends
  // the loop without entering the body, while the end of input leaves through an exception.
  for (int choice = askMainMenuChoice(); choice != choices::main_menu::kQuit;
       choice = askMainMenuChoice()) {
    if (choice == choices::main_menu::kConversions) {
      conversionSubmenu();
    } else if (choice == choices::main_menu::kOperations) {
      operationsSubmenu();
    } else if (choice == choices::main_menu::kExercises) {
      esercitazioni();
    }
  }
}
