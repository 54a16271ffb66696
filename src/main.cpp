// Velmora: an interactive console tutor for n-bit two's-complement arithmetic.
#include <iostream>

#include "console/file_buffers.h"
#include "dialogue/run.h"

int main() {
  FileInputBuffer keyboard(0);
  FileOutputBuffer screen(1);
  std::istream in(&keyboard);
  std::ostream out(&screen);
  return run(in, out);
}
