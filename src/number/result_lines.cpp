// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/result_lines.h"

#include <ostream>

#include "language/catalogue.h"
#include "number/procedure_output.h"

// Goes to the output bound on this thread, so even dec_ca2_noTxt shows this line while one is
// bound.
void printDecimalToCa2Result(std::int64_t value, const std::string& bits) {
  procedure::out() << texts().decimalToCa2Result(value, bits);
}

void printCa2ToDecimalResult(const std::string& bits, std::int64_t value) {
  procedure::out() << texts().ca2ToDecimalResult(bits, value);
}
