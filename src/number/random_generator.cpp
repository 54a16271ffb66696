// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/random_generator.h"

#include "number/binding_order.h"

namespace generator {
namespace {

std::time_t libraryTime() {
  return std::time(nullptr);
}

thread_local Generator* inForce = nullptr;

Generator& current() {
  if (inForce != nullptr) {
    return *inForce;
  }
  // Lives as long as its thread, so unbound draws continue one sequence instead of restarting at
  // each call.
  thread_local Generator unbound;
  return unbound;
}

}  // namespace

Generator::Generator(Clock clock) : clock_(clock != nullptr ? clock : libraryTime) {}

// The owed reseed must go, or the next draw would settle it and overwrite this seed.
void Generator::seed(unsigned value) {
  owedSeed_.reset();
  random_.seed(value);
}

void Generator::fixSeed(unsigned value) {
  seed(value);
  fixed_ = true;
}

void Generator::reseedFromClock() {
  // Tested before the clock is read, so a fixed seed never owes a reseed.
  if (fixed_) {
    return;
  }
  // The same conversion srand(time(NULL)) makes.
  owedSeed_ = static_cast<unsigned>(clock_());
}

int Generator::draw() {
  // Reseeds owed since the last draw overwrite one another, so only the latest is settled, and
  // only once.
  if (owedSeed_) {
    random_.seed(*owedSeed_);
    owedSeed_.reset();
  }
  return random_.next();
}

Binding::Binding(Generator& generator) noexcept : bound_(&generator), saved_(inForce) {
  inForce = bound_;
}

Binding::~Binding() {
  binding_order::requireInnermost(inForce == bound_, "generator");
  inForce = saved_;
}

void reseedFromClock() {
  current().reseedFromClock();
}

int draw() {
  return current().draw();
}

}  // namespace generator
