// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue/menus.h"

#include <ostream>

#include "console/texts.h"
#include "io/console.h"

void print_menu() {
  console::out() << "\n\t\t----- MENU' -----\n"
                    "\nScegli come vuoi procedere:\n"
                    "1) Convertire un numero;\n"
                    "2) Eseguire un'operazione;\n"
                    "3) Esercitarsi con conversioni o operazioni;\n"
                    "4) Per chiudere il programma.\n"
                 << texts::kChoicePrompt;
}

void print_conversione() {
  console::out() << "\nQuale conversione vuoi effettuare?\n"
                 << texts::kConversionKinds << texts::kBackHint << texts::kConversionChoicePrompt;
}

void print_operazioni() {
  console::out() << "\nQuale tipo di operazione vuoi effettuare?\n"
                    "1) Operazione di cambiamento del segno\n"
                    "2) Operazione aritmetica di somma/sottrazione in Ca2\n"
                 << texts::kBackHint << texts::kChoicePrompt;
}
