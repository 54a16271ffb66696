// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "transcript.h"

#include <algorithm>
#include <limits>

namespace {

// Recovers what was typed at a given point of the output: the peek recorded at that output length
// gives a position in the keys, and the word is cut from there as a view into them. numberStarting
// then reads a number from such a word.
bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::string_view> wordTypedAt(const Transcript& transcript, std::size_t shown) {
  // Output only grows, so the peeks are ordered by what was shown.
  const auto peek =
      std::lower_bound(transcript.peeks.begin(), transcript.peeks.end(), shown,
                       [](const Peek& p, std::size_t bytes) { return p.shown < bytes; });
  // lower_bound lands on the first peek at this length, so when several keys were looked at here
  // the blanks are skipped from the earliest.
  if (peek == transcript.peeks.end() || peek->shown != shown) {
    return std::nullopt;
  }
  const std::string_view keys = transcript.keys;
  std::size_t start = peek->key;
  while (start < keys.size() && isBlank(keys[start])) {
    ++start;
  }
  if (start >= keys.size()) {
    return std::nullopt;
  }
  std::size_t end = start;
  while (end < keys.size() && !isBlank(keys[end])) {
    ++end;
  }
  return keys.substr(start, end - start);
}

std::optional<std::int64_t> numberStarting(std::string_view word) {
  const bool negative = word.starts_with('-');
  if (negative || word.starts_with('+')) {
    word.remove_prefix(1);
  }
  const std::size_t digits =
      static_cast<std::size_t>(std::find_if_not(word.begin(), word.end(), isDigit) - word.begin());
  if (digits == 0) {
    return std::nullopt;
  }
  std::int64_t magnitude = 0;
  for (const char c : word.substr(0, digits)) {
    // The cap stops a long run of digits from overflowing, and a capped magnitude stays at 2^40,
    // so the range check below refuses it.
    magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'), std::int64_t{1} << 40);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<std::int32_t>::min() ||
      value > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return value;
}
