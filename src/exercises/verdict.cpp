// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/verdict.h"

#include <ostream>

#include "io/console.h"

// Opens an exercise with the answer heading and the question, left without a line end for the
// reply, and closes it with the verdict and then the mark.
void poseQuestion(std::string_view question) {
  console::out() << "Inserire la risposta:\n";
  console::out() << question;
}

void closeExercise(const Mark& mark, const std::function<void()>& showProcedure) {
  if (mark.success) {
    console::out() << "\nRisposta corretta. Esercitazione completata con successo!\n\n";
  } else {
    console::out() << "\nRisultato errato! Ecco il procedimento corretto:\n\n";
    // Runs before this function returns, so callers may let the callback capture their locals by
    // reference.
    showProcedure();
  }
  marks::raise(mark);
}
