// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The closing lines of the conversions. The step-by-step routines print them
// and so does the silent decimal-to-two's-complement one, so that the answer
// an exercise shows reads exactly like the end of the procedure.
#pragma once

#include <cstdint>
#include <string>

// "\nDec: VALUE --> Ca2: BITS" and a line end.
void printDecimalToCa2Result(std::int64_t value, const std::string& bits);

// "\nCa2: BITS --> Dec: VALUE" and a line end.
void printCa2ToDecimalResult(const std::string& bits, std::int64_t value);
