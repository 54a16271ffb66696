// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The whole dialogue on any pair of streams, so that the console program,
// the browser edition, the tests and the fuzzer all drive it the same way.
#pragma once

#include <iosfwd>

#include "language/catalogue.h"
#include "number/random_generator.h"

// Runs the dialogue and returns the exit status: 0 after the quit entry, 1
// when input ends first, 2 when input cannot be read or output cannot be
// written. An error is reported in one line on `err`, and nothing is
// written to `out` after it. The exercises draw from `generator`, the
// session's own: a fresh one unless the caller seeds it or pins its clock.
// Everything is said in `catalogue`'s language.
int run(std::istream& in, std::ostream& out, std::ostream& err, generator::Generator generator = {},
        const language::Catalogue& catalogue = language::italian());
