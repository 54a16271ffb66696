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

// What failed, as the one line on standard error names it.
inline constexpr std::string_view kWriteFailure = "errore di scrittura sull'output standard";
inline constexpr std::string_view kReadFailure = "errore di lettura dall'input standard";

// Writes that line: "velmora: ", what failed, and why.
void reportFailure(std::ostream& err, std::string_view what, std::string_view reason);
