// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Shows text with its line ends, tabs and other control bytes spelt out, so
// that a failing comparison of dialogue output can be read in a test log.
#pragma once

#include <cstdio>
#include <string>

inline std::string visible(const std::string& text) {
  std::string shown;
  for (const char character : text) {
    const auto c = static_cast<unsigned char>(character);
    if (c == '\n') {
      shown += "\\n\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
}
