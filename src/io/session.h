// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The one place where the streams' failures become an exit status: whatever
// a program does with the console, the dialogue or the text of --help, runs
// through runOnConsole, in the manner of coreutils' close_stdout.
#pragma once

#include <functional>
#include <iosfwd>

#include "number/random_generator.h"

// Exit statuses of the program: the quit entry (or a text such as --help
// written whole), end of input, a failure.
inline constexpr int kStatusOk = 0;
inline constexpr int kStatusInputEnded = 1;
inline constexpr int kStatusFailed = 2;

// Binds the console to `in` and `out`, and the session's draws to
// `generator`, calls `body` and flushes what it wrote. Returns what `body` returns;
// kStatusInputEnded when input ended first; kStatusFailed when input could not be read or output
// could not be written, after one line on `err` saying which and why. Nothing is written to `out`
// after a failed write. `atEnd`, if given, is called once `body` has returned or input has ended,
// with the console still bound, so that it may close the output and its failure is the session's.
int runOnConsole(std::istream& in, std::ostream& out, std::ostream& err,
                 const std::function<int()>& body, generator::Generator generator = {},
                 const std::function<void()>& atEnd = {});
