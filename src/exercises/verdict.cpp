#include "exercises/verdict.h"

#include <iostream>

void poseQuestion(std::string_view question) {
  std::cout << "Inserire la risposta:\n";
  std::cout << question;
}

void closeExercise(bool right, const std::function<void()>& showProcedure) {
  if (right) {
    std::cout << "\nRisposta corretta. Esercitazione completata con successo!\n\n";
    return;
  }
  std::cout << "\nRisultato errato! Ecco il procedimento corretto:\n\n";
  showProcedure();
}
