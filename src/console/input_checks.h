// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Tests applied to what the user typed before it becomes part of a Number.
#pragma once

#include <optional>
#include <string_view>

// True for the two characters of a bit string.
inline bool isBit(char c) {
  return c == '0' || c == '1';
}

// True for a lower extreme: a '1' followed only by '0's, the one value of its
// width whose sign change gives the value itself.
bool outOfRange(std::string_view s);

// True for the widths Velmora offers wherever it asks for one.
bool isOfferedWidth(std::optional<int> width);

// True for the choices the conversion menus accept: -1 and 1 to 6, although
// they offer only 1 and 2.
bool isConversionChoice(std::optional<int> choice);
