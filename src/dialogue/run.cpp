// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue/run.h"

#include "dialogue/main_loop.h"
#include "io/session.h"

int run(std::istream& in, std::ostream& out, std::ostream& err, generator::Generator generator,
        const language::Catalogue& catalogue) {
  return runOnConsole(
      in, out, err,
      [] {
        mainLoop();
        return kStatusOk;
      },
      generator, catalogue);
}
