// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's terminal as an output stream buffer. Bytes are handed over as
// they are, unconverted, whenever the buffer fills or the stream is flushed;
// the reader flushes before every wait, so a prompt is on the screen before
// the program waits for its answer.
#pragma once

#include <array>
#include <streambuf>

class TerminalBuffer : public std::streambuf {
 public:
  TerminalBuffer();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  void handOver();

  std::array<char, 4096> buffer_{};
};
