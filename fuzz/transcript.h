// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// What one dialogue showed and what was typed into it, tied together: for
// each character the dialogue looked at, how much output was on the screen
// at that moment. From it the checks learn the answer typed at a prompt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The dialogue looked at keys[key] when `shown` bytes had been written.
struct Peek {
  std::size_t shown = 0;
  std::size_t key = 0;

  bool operator==(const Peek&) const = default;
};

struct Transcript {
  std::string_view output;
  std::string_view keys;
  std::span<const Peek> peeks;
};

// The word the dialogue read while the output stood at `shown` bytes, as
// Velmora's reader sees it: blanks skipped, then up to the next blank.
// Nothing when it read no word there (input ended, or it did not read).
std::optional<std::string_view> wordTypedAt(const Transcript& transcript, std::size_t shown);

// The number Velmora's reader takes from the start of a word: an optional
// sign and the digits after it, if they fit 32 bits.
std::optional<std::int64_t> numberStarting(std::string_view word);
