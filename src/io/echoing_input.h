// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Input that shows itself: each line is written to an output stream at the
// moment the program first reads from it, exactly as it came, followed by a
// line end where the input's last line has none. A session run this way
// reads like the terminal it would have been typed at, so its output is a
// handout (velmora --echo).
#pragma once

#include <iosfwd>
#include <streambuf>
#include <string>

class EchoingInput : public std::streambuf {
 public:
  // Reads from `source` and echoes to `echo`, neither of them owned.
  EchoingInput(std::streambuf& source, std::ostream& echo) : source_(source), echo_(echo) {}

 protected:
  // Takes the next whole line from the source and echoes it.
  int_type underflow() override;
  // What the source holds ready, so that the reader still flushes the
  // output before a read that would wait, and only then.
  std::streamsize showmanyc() override;

 private:
  void echo();

  std::streambuf& source_;
  std::ostream& echo_;
  std::string line_;
};
