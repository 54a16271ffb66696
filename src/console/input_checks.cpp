// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "console/input_checks.h"

#include <algorithm>

#include "number/limits.h"

// A lone "1" passes too, since the search from index 1 finds nothing; the emptiness test must come
// before front(), which needs a character.
bool outOfRange(std::string_view s) {
  return !s.empty() && s.front() == '1' && s.find_first_not_of('0', 1) == std::string_view::npos;
}

bool isOfferedWidth(std::optional<int> width) {
  return width && std::find(limits::kOfferedWidths.begin(), limits::kOfferedWidths.end(), *width) !=
                      limits::kOfferedWidths.end();
}

bool isConversionChoice(std::optional<int> choice) {
  // An empty optional equals no number and compares below 1, so it is refused.
  return choice == -1 || (choice >= 1 && choice <= 6);
}
