// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Searching and comparing text without memcmp. libFuzzer intercepts every
// memcmp and bcmp and records what was compared, which for the checks'
// thousands of comparisons of whole transcripts cost more than running the
// dialogue; these loops are not intercepted.
#pragma once

#include <cstddef>
#include <cstring>
#include <string_view>

namespace text {

inline constexpr std::size_t npos = std::string_view::npos;

inline bool hasAt(std::string_view text, std::size_t at, std::string_view pattern) {
  if (at > text.size() || text.size() - at < pattern.size()) {
    return false;
  }
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (text[at + i] != pattern[i]) {
      return false;
    }
  }
  return true;
}

inline bool same(std::string_view a, std::string_view b) {
  return a.size() == b.size() && hasAt(a, 0, b);
}

inline bool startsWith(std::string_view text, std::string_view prefix) {
  return hasAt(text, 0, prefix);
}

inline bool endsWith(std::string_view text, std::string_view suffix) {
  return text.size() >= suffix.size() && hasAt(text, text.size() - suffix.size(), suffix);
}

// The first occurrence of `pattern` at or after `from`, or npos.
inline std::size_t find(std::string_view text, std::string_view pattern, std::size_t from = 0) {
  if (pattern.empty()) {
    return from <= text.size() ? from : npos;
  }
  while (from < text.size()) {
    const void* first = std::memchr(text.data() + from, pattern[0], text.size() - from);
    if (first == nullptr) {
      return npos;
    }
    from = static_cast<std::size_t>(static_cast<const char*>(first) - text.data());
    if (hasAt(text, from, pattern)) {
      return from;
    }
    ++from;
  }
  return npos;
}

// The last occurrence of `pattern` that starts at or before `before`, or npos.
inline std::size_t findLast(std::string_view text, std::string_view pattern,
                            std::size_t before = npos) {
  if (text.size() < pattern.size()) {
    return npos;
  }
  std::size_t at = before < text.size() - pattern.size() ? before : text.size() - pattern.size();
  for (;; --at) {
    if (hasAt(text, at, pattern)) {
      return at;
    }
    if (at == 0) {
      return npos;
    }
  }
}

// Splits "<head><left><middle><right>" into left and right when `line` has
// that shape.
inline bool splitAround(std::string_view line, std::string_view head, std::string_view middle,
                        std::string_view& left, std::string_view& right) {
  if (!startsWith(line, head)) {
    return false;
  }
  const std::size_t at = find(line, middle, head.size());
  if (at == npos) {
    return false;
  }
  left = line.substr(head.size(), at - head.size());
  right = line.substr(at + middle.size());
  return true;
}

}  // namespace text
