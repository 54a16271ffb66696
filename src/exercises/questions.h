// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The question lines of the conversion and sign-change exercises, each
// ending where the answer goes, and the overflow question: the dialogue asks
// them on screen and the worksheet on paper, in the same words.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// "Dec: 117 --> Ca2: "
std::string decimalToCa2Question(std::int64_t value);

// "Ca2: 0110 --> Dec: "
std::string ca2ToDecimalQuestion(const std::string& bits);

// "n: 0110 --> -n: "
std::string signChangeQuestion(const std::string& bits);

inline constexpr std::string_view kOverflowQuestion =
    "Se e' presente overflow digita 1 altrimenti 0.";
