// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue/menus.h"

#include <ostream>

#include "io/console.h"
#include "language/catalogue.h"

// The texts are fetched at each call, and nothing is flushed here: the reader does that before it
// waits.
void print_menu() {
  console::out() << texts().mainMenu << texts().choicePrompt;
}

// Paired with conversionChoiceRefusal in the main loop, which prints this menu again after each
// refusal.
void print_conversione() {
  console::out() << texts().conversionMenuTitle << texts().conversionKinds << texts().backHint
                 << texts().conversionChoicePrompt;
}

void print_operazioni() {
  console::out() << texts().operationKindMenu << texts().backHint << texts().choicePrompt;
}
