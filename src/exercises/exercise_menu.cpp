// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/exercise_menu.h"

#include <ostream>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "console/texts.h"
#include "exercises/conversion_exercises.h"
#include "exercises/operation_exercises.h"

namespace {

int askExerciseKind() {
  const std::string menu = "\nSu cosa vuoi esercitarti?\n1) Conversioni;\n2) Operazioni.\n" +
                           std::string(texts::kBackHint) + "Esercitazione: ";
  return askChoice(
      menu,
      {choices::kBack, choices::exercise_kind::kConversions, choices::exercise_kind::kOperations},
      "\nScelta errata, reinseriscila.\n\n");
}

}  // namespace

void esercitazioni() {
  for (;;) {
    const int kind = askExerciseKind();
    if (kind == choices::kBack) {
      return;
    }
    const int backToMenu =
        kind == choices::exercise_kind::kConversions ? eserc_conv() : eserc_operaz();
    if (backToMenu == 0) {
      return;
    }
  }
}
