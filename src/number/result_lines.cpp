#include "number/result_lines.h"

#include <iostream>

void printDecimalToCa2Result(std::int64_t value, const std::string& bits) {
  std::cout << "\nDec: " << value << " --> Ca2: " << bits << "\n";
}

void printCa2ToDecimalResult(const std::string& bits, std::int64_t value) {
  std::cout << "\nCa2: " << bits << " --> Dec: " << value << "\n";
}
