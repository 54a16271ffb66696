// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// One whole dialogue run in process on a keyboard and a screen made of
// memory, with the command line's options and a fresh generator on a pinned
// clock that notes being read (under --seed it must not be), so that the same
// bytes always give the same session. Either end can be made to fail.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "command_line_mode.h"
#include "transcript.h"

struct Keyboard {
  // The typed bytes, answer tokens (answer_tokens.h) and all.
  std::string_view typed;
  // Reading the key at this offset throws instead (offsets count the keys
  // the dialogue gets, with every token already replaced).
  std::optional<std::size_t> throwAt;
  // Whether '@' and a letter name an answer; off, every byte is a key.
  bool tokens = true;
};

struct Screen {
  enum class Failure { kShortWrite, kThrow };
  // The write that would take the output past this many bytes fails.
  std::optional<std::size_t> failAt;
  Failure failure = Failure::kShortWrite;
  // With a buffer, writes reach the screen when it fills or is flushed, so
  // a failure can also come from a flush.
  std::size_t bufferSize = 0;
};

struct Session {
  int status = -1;
  // What reached the screen, and what went to standard error.
  std::string output;
  std::string errors;
  // The keys the dialogue got (the typed bytes with every token it reached
  // replaced by its answer), how many it read, and what was on the screen
  // whenever it looked at one.
  std::string keys;
  std::size_t consumed = 0;
  std::vector<Peek> peeks;
  // Whether anything was written after a failed write.
  bool wroteAfterFailure = false;
  // Bytes left in the screen's buffer at the end: never flushed, or, after
  // a failed write, written since.
  std::size_t leftInBuffer = 0;
  // Whether the dialogue read the clock.
  bool clockRead = false;

  bool operator==(const Session&) const = default;
};

Session runSession(const Keyboard& keyboard, const Mode& mode, const Screen& screen = {});
