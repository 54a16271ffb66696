// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/result_lines.h"

#include <ostream>

#include "number/procedure_output.h"

void printDecimalToCa2Result(std::int64_t value, const std::string& bits) {
  procedure::out() << "\nDec: " << value << " --> Ca2: " << bits << "\n";
}

void printCa2ToDecimalResult(const std::string& bits, std::int64_t value) {
  procedure::out() << "\nCa2: " << bits << " --> Dec: " << value << "\n";
}
