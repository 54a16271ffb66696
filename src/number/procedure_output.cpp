// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/procedure_output.h"

#include <ostream>

#include "number/binding_order.h"

namespace procedure {
namespace {

// Per thread, so a binding made on one thread leaves the output of the others alone.
thread_local std::ostream* bound = nullptr;

std::ostream& nowhere() {
  static std::ostream dropped(nullptr);
  return dropped;
}

}  // namespace

std::ostream& out() {
  return bound != nullptr ? *bound : nowhere();
}

Binding::Binding(std::ostream& output) noexcept : bound_(&output), saved_(bound) {
  bound = bound_;
}

Binding::~Binding() {
  // Checked before restoring: released out of order, saved_ could put back a stream whose binding
  // has already ended.
  binding_order::requireInnermost(bound == bound_, "procedure output");
  bound = saved_;
}

}  // namespace procedure
