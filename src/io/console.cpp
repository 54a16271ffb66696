// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/console.h"

#include <istream>
#include <ostream>

#include "number/binding_order.h"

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

Binding::Tie::Tie(std::istream& input, std::ostream& output)
    : input_(input), saved_(input.tie(&output)) {}

Binding::Tie::~Tie() {
  input_.tie(saved_);
}

Binding::ThrowingWrites::ThrowingWrites(std::ostream& output)
    : output_(output), saved_(output.exceptions()) {
  try {
    output.exceptions(std::ios::badbit);
  } catch (...) {
    // The stream keeps the new mask when it throws for its state.
    restore();
    throw;
  }
}

Binding::ThrowingWrites::~ThrowingWrites() {
  restore();
}

void Binding::ThrowingWrites::restore() noexcept {
  try {
    output_.exceptions(saved_);
  } catch (...) {
    // The mask is in place; the stream's state is for its owner to see.
  }
}

Binding::Binding(std::istream& input, std::ostream& output, generator::Generator& generator)
    : input_(input),
      output_(output),
      outer_(innermost),
      tie_(input, output),
      throwingWrites_(output),
      procedure_(output),
      generator_(generator) {
  innermost = this;
}

Binding::~Binding() {
  binding_order::requireInnermost(innermost == this, "console");
  innermost = outer_;
}

}  // namespace console
