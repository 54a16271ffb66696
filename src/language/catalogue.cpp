// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "language/catalogue.h"

#include <algorithm>

namespace language {
namespace {

thread_local const Catalogue* bound = nullptr;

constexpr std::size_t kTabStop = 8;

std::size_t longestLineOf(std::string_view text) {
  std::size_t longest = 0;
  std::size_t column = 0;
  for (const char c : text) {
    if (c == '\n' || c == '\f') {
      column = 0;
    } else if (c == '\t') {
      // From column 3 a tab goes to 8; from column 8, already on a stop, to (8 / 8 + 1) * 8 = 16.
      column = (column / kTabStop + 1) * kTabStop;
    } else {
      ++column;
    }
    // Taken after every character, so a last line without a line end counts too.
    longest = std::max(longest, column);
  }
  return longest;
}

}  // namespace

const Catalogue& inForce() {
  return bound != nullptr ? *bound : italian();
}

Binding::Binding(const Catalogue& catalogue) : saved_(bound) {
  // Only the address is kept, so the catalogue must outlive the binding.
  bound = &catalogue;
}

Binding::~Binding() {
  bound = saved_;
}

std::size_t longestFixedLine(const Catalogue& catalogue) {
  std::size_t longest = 0;
// Expanded once per name in the list, so a text added there is measured with no change here.
#define VELMORA_MEASURE(name) longest = std::max(longest, longestLineOf(catalogue.name));
  VELMORA_DIALOGUE_TEXTS(VELMORA_MEASURE)
#undef VELMORA_MEASURE
  return longest;
}

}  // namespace language
