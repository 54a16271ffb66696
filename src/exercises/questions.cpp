// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/questions.h"

// Joins a label, the value or bits and an arrow into one line, with a closing space and no line
// end, so that the answer follows directly.
std::string decimalToCa2Question(std::int64_t value) {
  return "Dec: " + std::to_string(value) + " --> Ca2: ";
}

std::string ca2ToDecimalQuestion(const std::string& bits) {
  return "Ca2: " + bits + " --> Dec: ";
}

std::string signChangeQuestion(const std::string& bits) {
  return "n: " + bits + " --> -n: ";
}
