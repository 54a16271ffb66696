#include "exercises/verdict.h"

#include <iostream>

void poseQuestion(std::string_view question) {
  std::cout << "Inserire la risposta:" << std::endl;
  std::cout << question;
}

void closeExercise(bool right, const std::function<void()>& showProcedure) {
  if (right) {
    std::cout << "\nRisposta corretta. Esercitazione completata con successo!" << std::endl
              << std::endl;
    return;
  }
  std::cout << "\nRisultato errato! Ecco il procedimento corretto:" << std::endl << std::endl;
  showProcedure();
}
