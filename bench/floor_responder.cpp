// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The floor for answer-to-prompt latency: writes the recorded output of an
// interactive session in the pieces velmora wrote between answers, each
// flushed as soon as the line that asks for it is read.
// Usage: floor_responder RECORDED_OUTPUT PIECE_LENGTHS
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "fd_output.h"
#include "recorded_output.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: floor_responder RECORDED_OUTPUT PIECE_LENGTHS\n", stderr);
    return 2;
  }
  std::ios::sync_with_stdio(false);
  std::string_view rest = mapRecordedOutput(argv[1]);
  std::vector<std::size_t> lengths;
  std::ifstream lengthsFile(argv[2]);
  for (std::size_t length = 0; lengthsFile >> length;) {
    lengths.push_back(length);
  }
  FdOutput buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  std::string line;
  for (std::size_t piece = 0; piece < lengths.size() && lengths[piece] <= rest.size(); ++piece) {
    if (piece > 0 && !std::getline(std::cin, line)) {
      return 1;
    }
    out.write(rest.data(), static_cast<std::streamsize>(lengths[piece]));
    out.flush();
    rest.remove_prefix(lengths[piece]);
  }
  // The quit answer ends the session, as it ends velmora's.
  std::getline(std::cin, line);
  return 0;
}
