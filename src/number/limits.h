// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The sizes Velmora's answers may take, each named once, and the test a
// typed width passes. The console's reader keeps words as long as the
// longest of them (console/reader.h ties itself to these), so raising one is
// a change here alone.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace limits {

// The widths offered wherever a width is asked for.
inline constexpr std::array<int, 3> kOfferedWidths{4, 8, 16};

// True for the widths offered; nothing (a word that is no number) is none.
inline bool isOfferedWidth(std::optional<int> width) {
  return width &&
         std::find(kOfferedWidths.begin(), kOfferedWidths.end(), *width) != kOfferedWidths.end();
}

// The widest two's-complement string whose value converts exactly: the
// values are kept in 64-bit integers.
inline constexpr std::size_t kMaxConvertibleBits = 64;
static_assert(kMaxConvertibleBits == 8 * sizeof(std::int64_t));

// The longest bit string whose sign change is shown, typed or drawn: the
// procedure prints a line per bit.
inline constexpr std::size_t kMaxSignChangeBits = 1024;

// The longest answer any prompt accepts.
inline constexpr std::size_t kLongestAnswer = kMaxSignChangeBits;
static_assert(kLongestAnswer >= kMaxConvertibleBits);

}  // namespace limits
