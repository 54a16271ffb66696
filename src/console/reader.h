// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The one place Velmora reads the keyboard. Every answer is the next
// whitespace-delimited word, so several answers may share a line. A prompt
// that finds no word left ends the whole dialogue by throwing InputEnded;
// input that cannot be read throws ReadFailed.
//
// Before asking the input for more characters when none are waiting, the
// reader flushes the stream tied to the input, so every prompt is on the
// screen before the program waits for its answer, and only then.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

#include "io/console.h"
#include "io/stream_errors.h"
#include "number/limits.h"

// A word as the reader keeps it. However long the typed word, only its first
// kKeptLength characters are stored, which is the longest answer any prompt
// accepts; what the prompts need to know of the rest is kept as two flags.
struct Word {
  static constexpr std::size_t kKeptLength = limits::kLongestAnswer;

  std::string text;    // the first kKeptLength characters
  bool binary = true;  // every character, kept or not, is '0' or '1'
  bool cut = false;    // the word was longer than kKeptLength

  // True when the whole word is exactly `expected`.
  bool is(const std::string& expected) const { return !cut && text == expected; }
};

// Reads an optional sign and the digits after it, leaving whatever follows
// for the next read ("12abc" gives 12, then the word "abc"). Gives nothing
// when the word does not start with a number, which is then discarded up to
// the next white space, or when the number does not fit in 32 bits.
std::optional<int> readInt(std::istream& in = console::in());

// A number as readInt reads it, with the characters it took: what an
// exercise reports as the answer typed.
struct NumberWord {
  std::optional<int> value;
  std::string text;  // the first Word::kKeptLength characters taken
};

NumberWord readNumberWord(std::istream& in = console::in());

// Reads the next word, whatever characters it holds.
Word readWord(std::istream& in = console::in());
