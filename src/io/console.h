// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The console seam: the pair of streams the dialogue talks through. A
// Console binding points every screen's reads and writes at the streams it
// is given for as long as it lives, so the dialogue never names the
// process's standard streams, and two dialogues on different streams need
// no global swapping (bindings nest; the innermost is in force).
#pragma once

#include <ios>
#include <iosfwd>

namespace console {

// The bound input, and the bound output; with no binding in force, streams
// that hold nothing and drop what is written.
std::istream& in();
std::ostream& out();

class Binding {
 public:
  // While it lives, the input flushes the output before any read that may
  // wait, and a failed write throws instead of being ignored, so that the
  // dialogue ends at once instead of going on with nowhere to write.
  Binding(std::istream& input, std::ostream& output);
  ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

 private:
  std::istream* savedIn_;
  std::ostream* savedOut_;
  std::ostream* savedTie_;
  std::ios_base::iostate savedExceptions_;
  std::ostream* savedProcedureOut_;
};

}  // namespace console
