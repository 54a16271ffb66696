// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/exercise_menu.h"

#include <ostream>

#include "console/choices.h"
#include "console/prompt_loop.h"
#include "exercises/conversion_exercises.h"
#include "exercises/operation_exercises.h"
#include "language/catalogue.h"

namespace {

// Shows the exercise menu and runs the chosen group of exercises, until one has run or the user
// goes back. The return code of each group steers the loop: 0 ends it, anything else shows this
// menu again.
int askExerciseKind() {
  const std::string menu = std::string(texts().exerciseMenu) + std::string(texts().backHint) +
                           std::string(texts().exercisePrompt);
  return askChoice(
      menu,
      {choices::kBack, choices::exercise_kind::kConversions, choices::exercise_kind::kOperations},
      texts().exerciseRefusal);
}

}  // namespace

void esercitazioni() {
  for (;;) {
    const int kind = askExerciseKind();
    if (kind == choices::kBack) {
      return;
    }
    // The back reply has already returned, so of the offered replies only the two groups get here,
    // and one test tells them apart.
    const int backToMenu =
        kind == choices::exercise_kind::kConversions ? eserc_conv() : eserc_operaz();
    if (backToMenu == 0) {
      return;
    }
  }
}
