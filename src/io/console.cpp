// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/console.h"

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>

#include "number/procedure_output.h"

namespace console {
namespace {

std::istream& unboundInput() {
  static std::istream nothing(nullptr);
  return nothing;
}

std::ostream& unboundOutput() {
  static std::ostream nowhere(nullptr);
  return nowhere;
}

thread_local const Binding* innermost = nullptr;

}  // namespace

std::istream& in() {
  return innermost != nullptr ? innermost->input_ : unboundInput();
}

std::ostream& out() {
  return innermost != nullptr ? innermost->output_ : unboundOutput();
}

Binding::Binding(std::istream& input, std::ostream& output, generator::Generator& generator,
                 const language::Catalogue& catalogue)
    : input_(input),
      output_(output),
      outer_(innermost),
      savedTie_(input.tie(&output)),
      savedExceptions_(output.exceptions()),
      savedProcedureOut_(procedure::bind(&output)),
      generator_(generator),
      language_(catalogue) {
  output.exceptions(std::ios::badbit);
  innermost = this;
}

Binding::~Binding() {
  if (innermost != this) {
    std::fputs("velmora: a console binding was released before one made after it\n", stderr);
    std::abort();
  }
  innermost = outer_;
  procedure::bind(savedProcedureOut_);
  output_.exceptions(savedExceptions_);
  input_.tie(savedTie_);
}

}  // namespace console
