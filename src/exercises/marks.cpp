// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/marks.h"

#include "number/binding_order.h"

namespace marks {
namespace {

// Passes each mark to a listener held in a per-thread pointer, which Binding sets when built and
// puts back when destroyed. With no listener bound, raise does nothing.
thread_local MarkListener* inForce = nullptr;

}  // namespace

void raise(const Mark& mark) {
  if (inForce != nullptr) {
    inForce->marked(mark);
  }
}

Binding::Binding(MarkListener& listener) noexcept : bound_(&listener), saved_(inForce) {
  inForce = bound_;
}

Binding::~Binding() {
  // Checked before restoring: releasing an outer binding first would overwrite the pointer that a
  // live inner one has set.
  binding_order::requireInnermost(inForce == bound_, "mark listener");
  inForce = saved_;
}

}  // namespace marks
