// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Where the step-by-step routines print their procedure. The model sits below
// the console, so it cannot name the console's streams; the console seam
// (io/console.h) points this at the dialogue's output while it is bound.
#pragma once

#include <iosfwd>

namespace procedure {

// The output in force; with none, a stream that drops what is written.
std::ostream& out();

// Makes `output` the output in force for as long as it lives. Bindings nest,
// the innermost in force, and each restores the one it replaced, also when
// what runs inside it throws.
class Binding {
 public:
  explicit Binding(std::ostream& output) noexcept;
  ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

 private:
  std::ostream* bound_;
  std::ostream* saved_;
};

}  // namespace procedure
