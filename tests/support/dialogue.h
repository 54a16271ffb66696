// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Helpers for tests that watch what Velmora prints: what a routine prints on
// the console, and a whole dialogue run in process on a scripted input.
#pragma once

#include <sstream>
#include <string>

#include "dialogue/run.h"
#include "io/console.h"
#include "number/random_generator.h"

// Runs `call` with the console bound to an empty input and a fresh
// generator, and returns what it printed.
template <typename Call>
std::string printedBy(Call&& call) {
  std::istringstream in;
  std::ostringstream out;
  generator::Generator generator;
  {
    const console::Binding binding(in, out, generator);
    call();
  }
  return out.str();
}

struct Dialogue {
  std::string output;
  int status;
};

inline Dialogue runDialogue(const std::string& input, generator::Generator generator = {}) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = run(in, out, err, {generator});
  return {out.str(), status};
}
