// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/marks.h"

namespace marks {
namespace {

thread_local MarkListener* inForce = nullptr;

}  // namespace

void raise(const Mark& mark) {
  if (inForce != nullptr) {
    inForce->marked(mark);
  }
}

Binding::Binding(MarkListener& listener) : saved_(inForce) {
  inForce = &listener;
}

Binding::~Binding() {
  inForce = saved_;
}

}  // namespace marks
