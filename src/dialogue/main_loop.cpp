// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue/main_loop.h"

#include <ostream>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/prompts.h"
#include "console/texts.h"
#include "dialogue/menus.h"
#include "exercises/exercise_menu.h"
#include "io/console.h"
#include "screens/conversion_screen.h"
#include "screens/operation_screens.h"

namespace {

constexpr int kConvert = 1;
constexpr int kOperate = 2;
constexpr int kQuit = 4;

constexpr int kSignChange = 1;
constexpr int kArithmetic = 2;

// The main menu and the conversion submenu print a separator after every
// read, whatever was typed.
std::optional<int> readIntThenSeparator() {
  const auto choice = readInt();
  console::out() << "\n\t---------------------------------\n";
  return choice;
}

void conversionSubmenu() {
  const int choice =
      *askUntilAccepted(print_conversione, readIntThenSeparator, conversionChoiceRefusal);
  conversioni(choice);
}

void operationsSubmenu() {
  const int choice = askUntilAccepted(
                         print_operazioni, [] { return readInt(); },
                         [](std::optional<int> answer) {
                           return acceptIf(answer == kSignChange || answer == kArithmetic ||
                                               answer == choices::kBack,
                                           "\n !--Inserisci un numero corretto--! \n");
                         })
                         .value();
  if (choice == kSignChange) {
    operaz_unarie();
  } else if (choice == kArithmetic) {
    operazioni();
  }
}

int askMainMenuChoice() {
  return *askUntilAccepted(print_menu, readIntThenSeparator, [](std::optional<int> choice) {
    return acceptIf(choice >= 1 && choice <= kQuit, "Scelta errata! Reinseriscila.\n\n");
  });
}

}  // namespace

void mainLoop() {
  console::out() << "\nBenvenuto/a in Velmora'.\n";
  for (int choice = askMainMenuChoice(); choice != kQuit; choice = askMainMenuChoice()) {
    if (choice == kConvert) {
      conversionSubmenu();
    } else if (choice == kOperate) {
      operationsSubmenu();
    } else {
      esercitazioni();
    }
  }
}
