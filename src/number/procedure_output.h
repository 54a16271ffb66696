// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Where the step-by-step routines print their procedure. The model sits below
// the console, so it cannot name the console's streams; the console seam
// (io/console.h) points this at the dialogue's output while it is bound.
#pragma once

#include <iosfwd>

namespace procedure {

// The output in force; with none, a stream that drops what is written.
std::ostream& out();

// Makes `output` the output in force (nullptr: none) and returns the one
// it replaces.
std::ostream* bind(std::ostream* output);

}  // namespace procedure
