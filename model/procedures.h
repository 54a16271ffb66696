// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The exact text of every procedure Velmora teaches, rebuilt from the
// reference model: the divisions, the inversions, the "+ 1 =" line, the
// weights, the column addition and the subtraction. The fuzz target's checks
// and the exercises' tests compare what the dialogue printed with these,
// byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace procedure {

// From "--- PROCEDIMENTO CONVERSIONE DEC-CA2 ---" to "Dec: V --> Ca2: P".
std::string decimalToCa2(std::int64_t value, std::size_t width);

// From "--- PROCEDIMENTO CONVERSIONE CA2-DEC ---" to "Ca2: S --> Dec: D".
std::string ca2ToDecimal(std::string_view pattern);

// The sign-change block; a quiet one (inside CA2-DEC) has no heading and no
// "n: ... --> -n: ..." line.
std::string signChange(std::string_view pattern, bool quiet);

// The four rows of a column addition and the empty line after them.
std::string columnAddition(std::string_view first, std::string_view second);

// From "Si svolge il punto (1)" to the recap line and its empty line.
std::string subtraction(std::string_view minuend, std::string_view subtrahend);

}  // namespace procedure
