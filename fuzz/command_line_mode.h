// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The command line a fuzz input runs the dialogue with, chosen by its first
// bytes, so that the fuzzer explores every mode teachers use and not only
// the dialogue without options. An input whose first byte names no mode is
// typed whole, as the transcripts' inputs are.
//
//   byte 0: 0x01 --echo   0x02 --seed=N   0x03 --seed=N --echo
//           0x04 --scheda=K --seed=N
//           0x05 to 0x09: --punteggio, with the options of 0x00 (none) to
//           0x04 (--punteggio with --scheda must be refused)
//   then, for --scheda, one byte k: k % 8 is 0, 1, 2, 3 or 4 for K = 1, 10,
//   100, 0 or 101 (the ends of the range and just past them), and any other
//   value takes K from the next byte, modulo 102;
//   then, for --seed, one byte s: s % 8 is 0, 1, 2 or 3 for N = 0, 1, 2^31
//   or 4294967295 (the seeds where a generator slips most easily), and any
//   other value takes N from the next four bytes, least significant first.
//
// A new mode takes the next free byte in modeAt() and its arguments in
// argumentsOf(); its model checks go beside the others in fuzz_dialogue.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct Mode {
  bool echo = false;
  std::optional<std::uint32_t> seed;
  // The K of --scheda=K, which may lie outside the range the program takes.
  std::optional<int> sheet;
  bool score = false;  // --punteggio

  bool operator==(const Mode&) const = default;
};

struct ModedInput {
  Mode mode;
  // What is left for the keyboard.
  std::string_view typed;
};

ModedInput modeAt(std::string_view input);

// The arguments after the program's name, as velmora gets them.
std::vector<std::string> argumentsOf(const Mode& mode);
