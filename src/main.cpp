// Velmora: an interactive console tutor for n-bit two's-complement arithmetic.
#include <iostream>

#include "dialogue/run.h"

int main() {
  std::ios::sync_with_stdio(false);
  return run(std::cin, std::cout);
}
