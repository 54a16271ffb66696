#include "dialogue/menus.h"

#include <iostream>

#include "console/texts.h"

void print_menu() {
  std::cout << "\n\t\t----- MENU' -----" << std::endl;
  std::cout << "\nScegli come vuoi procedere:" << std::endl;
  std::cout << "1) Convertire un numero;" << std::endl;
  std::cout << "2) Eseguire un'operazione;" << std::endl;
  std::cout << "3) Esercitarsi con conversioni o operazioni;" << std::endl;
  std::cout << "4) Per chiudere il programma." << std::endl;
  std::cout << texts::kChoicePrompt;
}

void print_conversione() {
  std::cout << "\nQuale conversione vuoi effettuare?" << std::endl;
  std::cout << "1) Decimale (intero) - Compl. a 2 (binario intero);" << std::endl;
  std::cout << "2) Compl. a 2 (binario intero) - Decimale (intero);" << std::endl;
  std::cout << texts::kBackHint << std::endl;
  std::cout << "Conversione n. ";
}

void print_operazioni() {
  std::cout << "\nQuale tipo di operazione vuoi effettuare?" << std::endl;
  std::cout << "1) Operazione di cambiamento del segno" << std::endl;
  std::cout << "2) Operazione aritmetica di somma/sottrazione in Ca2" << std::endl;
  std::cout << texts::kBackHint << std::endl;
  std::cout << texts::kChoicePrompt;
}
