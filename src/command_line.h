// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The command line, and everything the program does once its streams exist:
// the console program's main and the browser edition's both start here.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <variant>

#include "exercises/marks.h"
#include "number/random_generator.h"

struct Options {
  enum class Task { kDialogue, kHelp, kVersion };

  Task task = Task::kDialogue;
  bool echo = false;                  // --echo: each input line shown where it is read
  std::optional<std::uint32_t> seed;  // --seed=N: the exercises' draws fixed by N
  std::optional<int> sheet;           // --scheda[=K]: a worksheet of K exercises
  bool score = false;                 // --punteggio: the score after each exercise
};

// The options, or the line that refuses them (a usage error).
std::variant<Options, std::string> parseCommandLine(int argc, const char* const* argv);

// Runs what the arguments ask for on the given streams and returns the exit
// status. `inputIsTerminal` says whether a person types the input, who is
// then given a line end when the input ends, so that the shell's prompt
// starts on a line of its own. The exercises read the time from `clock`
// (nullptr: the C library's), unless --seed fixes their draws. `listener`,
// if given, is told of every exercise the dialogue marks.
int velmoraMain(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                std::ostream& err, bool inputIsTerminal, generator::Clock clock = nullptr,
                MarkListener* listener = nullptr);
