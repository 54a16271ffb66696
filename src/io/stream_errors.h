// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// How the dialogue's streams fail. The reader throws InputEnded at the end of
// input and ReadFailed when input cannot be read; an output buffer throws
// WriteFailed when output cannot be written. Only runOnConsole (io/session.h)
// catches them.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

struct InputEnded {};

struct ReadFailed {
  std::string reason;
};

struct WriteFailed {
  std::string reason;
};

// The system's words for an errno value.
std::string systemReason(int error);

// Writes the one line on standard error: "velmora: ", what failed (in the
// session's language), and why.
void reportFailure(std::ostream& err, std::string_view what, std::string_view reason);
