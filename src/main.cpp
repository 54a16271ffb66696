// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Velmora: an interactive console tutor for n-bit two's-complement arithmetic.
// The one place that names the process's standard streams, to hand them in.
#include <iostream>

#include "command_line.h"
#include "io/file_buffers.h"
#include "io/system_io.h"

int main(int argc, char** argv) {
  FileInputBuffer keyboard(0);
  FileOutputBuffer screen(1);
  std::istream in(&keyboard);
  std::ostream out(&screen);
  return velmoraMain(argc, argv, in, out, std::cerr, isTerminal(0));
}
