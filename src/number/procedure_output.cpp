// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/procedure_output.h"

#include <ostream>

namespace procedure {
namespace {

thread_local std::ostream* bound = nullptr;

std::ostream& nowhere() {
  static std::ostream dropped(nullptr);
  return dropped;
}

}  // namespace

std::ostream& out() {
  return bound != nullptr ? *bound : nowhere();
}

std::ostream* bind(std::ostream* output) {
  std::ostream* const previous = bound;
  bound = output;
  return previous;
}

}  // namespace procedure
