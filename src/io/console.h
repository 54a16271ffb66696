// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The console seam: the pair of streams the dialogue talks through. A
// Console binding points every screen's reads and writes at the streams it
// is given for as long as it lives, with the procedures' output, the
// generator the exercises draw from and the language everything is said in, so the dialogue never
// names the process's standard streams and two dialogues, one run inside the other, need no global
// swapping: bindings nest, the innermost is in force, and each one restores what it replaced. What
// is in force is the thread's own.
#pragma once

#include <ios>
#include <iosfwd>

#include "language/catalogue.h"
#include "number/random_generator.h"

namespace console {

// The bound input, and the bound output; with no binding in force, streams
// that hold nothing and drop what is written.
std::istream& in();
std::ostream& out();

class Binding {
 public:
  // While it lives, the input flushes the output before any read that may
  // wait, and a failed write throws instead of being ignored, so that the
  // dialogue ends at once instead of going on with nowhere to write. The
  // step-by-step routines print to `output` too, the exercises draw from
  // `generator`, and every text comes from `catalogue`.
  Binding(std::istream& input, std::ostream& output, generator::Generator& generator,
          const language::Catalogue& catalogue = language::italian());
  // Releasing a binding while one made after it still lives is a fault of
  // the program: it stops with a message, whatever the build, instead of
  // leaving the dialogue bound to streams that may be gone.
  ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

 private:
  friend std::istream& in();
  friend std::ostream& out();

  std::istream& input_;
  std::ostream& output_;
  const Binding* outer_;
  std::ostream* savedTie_;
  std::ios_base::iostate savedExceptions_;
  std::ostream* savedProcedureOut_;
  generator::Binding generator_;
  language::Binding language_;
};

}  // namespace console
