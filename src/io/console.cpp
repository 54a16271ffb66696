// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/console.h"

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

std::istream* boundIn = nullptr;
std::ostream* boundOut = nullptr;

}  // namespace

std::istream& in() {
  return boundIn != nullptr ? *boundIn : unboundInput();
}

std::ostream& out() {
  return boundOut != nullptr ? *boundOut : unboundOutput();
}

Binding::Binding(std::istream& input, std::ostream& output)
    : savedIn_(boundIn),
      savedOut_(boundOut),
      savedTie_(input.tie(&output)),
      savedExceptions_(output.exceptions()),
      savedProcedureOut_(procedure::bind(&output)) {
  output.exceptions(std::ios::badbit);
  boundIn = &input;
  boundOut = &output;
}

Binding::~Binding() {
  procedure::bind(savedProcedureOut_);
  boundOut->exceptions(savedExceptions_);
  boundIn->tie(savedTie_);
  boundIn = savedIn_;
  boundOut = savedOut_;
}

}  // namespace console
