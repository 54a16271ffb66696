// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The console seam: the pair of streams the dialogue talks through. A
// Console binding points every screen's reads and writes at the streams it
// is given for as long as it lives, with the procedures' output and the
// generator the exercises draw from, so the dialogue never names the
// process's standard streams and two dialogues, one run inside the other,
// need no global swapping: bindings nest, the innermost is in force, and
// each one restores what it replaced. What is in force is the thread's own.
#pragma once

#include <ios>
#include <iosfwd>

#include "number/procedure_output.h"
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
  // step-by-step routines print to `output` too, and the exercises draw
  // from `generator`. An output that has failed already throws
  // std::ios::failure here, and then nothing is bound or changed.
  Binding(std::istream& input, std::ostream& output, generator::Generator& generator);
  // Releasing a binding while one made after it still lives is a fault of
  // the program: it stops with a message, whatever the build, instead of
  // leaving the dialogue bound to streams that may be gone.
  ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

 private:
  friend std::istream& in();
  friend std::ostream& out();

  // Ties the input to the output, and restores the tie it replaced.
  class Tie {
   public:
    Tie(std::istream& input, std::ostream& output);
    ~Tie();
    Tie(const Tie&) = delete;
    Tie& operator=(const Tie&) = delete;

   private:
    std::istream& input_;
    std::ostream* saved_;
  };

  // Makes a failed write throw, and restores the mask it replaced.
  class ThrowingWrites {
   public:
    explicit ThrowingWrites(std::ostream& output);
    ~ThrowingWrites();
    ThrowingWrites(const ThrowingWrites&) = delete;
    ThrowingWrites& operator=(const ThrowingWrites&) = delete;

   private:
    void restore() noexcept;

    std::ostream& output_;
    std::ios_base::iostate saved_;
  };

  std::istream& input_;
  std::ostream& output_;
  const Binding* outer_;
  // Made in this order and released in the reverse one; what throws (the
  // mask on a failed output) comes before anything global is bound.
  Tie tie_;
  ThrowingWrites throwingWrites_;
  procedure::Binding procedure_;
  generator::Binding generator_;
};

}  // namespace console
