// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The whole dialogue on any pair of streams, so that the console program,
// the browser edition, the tests and the fuzzer all drive it the same way.
#pragma once

#include <iosfwd>

#include "exercises/marks.h"
#include "number/random_generator.h"

struct RunOptions {
  // The session's own generator, which the exercises draw from: a fresh one
  // unless the caller seeds it or pins its clock.
  generator::Generator generator;
  // --punteggio: the score after each marked exercise, and a summary before
  // the dialogue ends, by the quit entry or at the end of input.
  bool score = false;
  // Told of every marked exercise (the page's score, a report), after the
  // console's score line; nothing when null.
  MarkListener* listener = nullptr;
};

// Runs the dialogue and returns the exit status: 0 after the quit entry, 1
// when input ends first, 2 when input cannot be read or output cannot be
// written. An error is reported in one line on `err`, and nothing is
// written to `out` after it.
int run(std::istream& in, std::ostream& out, std::ostream& err, RunOptions options = {});
