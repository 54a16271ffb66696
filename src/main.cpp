// Velmora: an interactive console tutor for n-bit two's-complement arithmetic.
#include <iostream>

#include "command_line.h"
#include "console/file_buffers.h"
#include "dialogue/run.h"

int main(int argc, char** argv) {
  if (const auto status = handleCommandLine(argc, argv, std::cout, std::cerr)) {
    return *status;
  }
  FileInputBuffer keyboard(0);
  FileOutputBuffer screen(1);
  std::istream in(&keyboard);
  std::ostream out(&screen);
  return run(in, out);
}
