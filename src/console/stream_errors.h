// How the dialogue's streams fail. The reader throws InputEnded at the end of
// input and ReadFailed when input cannot be read; an output buffer throws
// WriteFailed when output cannot be written. Only run() catches them.
#pragma once

#include <string>

struct InputEnded {};

struct ReadFailed {
  std::string reason;
};

struct WriteFailed {
  std::string reason;
};

// The system's words for an errno value.
std::string systemReason(int error);
