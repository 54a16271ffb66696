// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "command_line_mode.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace {

// Splits a fuzz input into a Mode and the bytes left to type, and spells a Mode as program
// arguments. modeAt() takes the selector byte, then hands one shrinking view to sheetSizeAt() and
// seedAt(), which remove the bytes they use, so the order of those calls fixes the input format.
// Input that runs out still yields a value.
constexpr char kEcho = 0x01;
constexpr char kSeed = 0x02;
constexpr char kSeedAndEcho = 0x03;
constexpr char kSheet = 0x04;
// From here on, the modes above with --punteggio, from none (no option) up.
constexpr char kScored = 0x05;
constexpr char kLastMode = kScored + kSheet;

constexpr std::array<int, 5> kFavouredSheetSizes{1, 10, 100, 0, 101};
constexpr int kSheetSizesDrawn = 102;
int sheetSizeAt(std::string_view& rest) {
  if (rest.empty()) {
    return kFavouredSheetSizes[0];
  }
  const auto choice = static_cast<unsigned char>(rest[0]) % 8u;
  rest.remove_prefix(1);
  if (choice < kFavouredSheetSizes.size()) {
    return kFavouredSheetSizes[choice];
  }
  const int size = rest.empty() ? 0 : static_cast<unsigned char>(rest[0]) % kSheetSizesDrawn;
  // remove_prefix() past the end is undefined, so an exhausted input removes nothing.
  rest.remove_prefix(std::min<std::size_t>(1, rest.size()));
  return size;
}

constexpr std::array<std::uint32_t, 4> kFavouredSeeds{0, 1, 2147483648u, 4294967295u};
std::uint32_t seedAt(std::string_view& rest) {
  if (rest.empty()) {
    return 0;
  }
  const auto choice = static_cast<unsigned char>(rest[0]) % 8u;
  rest.remove_prefix(1);
  if (choice < kFavouredSeeds.size()) {
    return kFavouredSeeds[choice];
  }
  std::uint32_t seed = 0;
  // Goes from the fourth byte down to the first, with absent bytes as zero: 01 02 alone gives
  // 0x0201, or 513.
  for (std::size_t i = 4; i-- > 0;) {
    seed = seed << 8 | (i < rest.size() ? static_cast<unsigned char>(rest[i]) : 0u);
  }
  rest.remove_prefix(std::min<std::size_t>(4, rest.size()));
  return seed;
}

}  // namespace

ModedInput modeAt(std::string_view input) {
  // Bytes from 0x80 up fail one of the two bounds whether char is signed or not.
  if (input.empty() || input[0] < kEcho || input[0] > kLastMode) {
    return {Mode{}, input};
  }
  const bool scored = input[0] >= kScored;
  // 0x07 becomes 2, kSeed with scoring; 0x05 becomes 0, which matches no selector and leaves
  // scoring alone.
  const auto selector = static_cast<char>(scored ? input[0] - kScored : input[0]);
  std::string_view rest = input.substr(1);
  Mode mode;
  mode.score = scored;
  if (selector == kSheet) {
    mode.sheet = sheetSizeAt(rest);
    mode.seed = seedAt(rest);
    return {mode, rest};
  }
  mode.echo = selector == kEcho || selector == kSeedAndEcho;
  if (selector == kSeed || selector == kSeedAndEcho) {
    mode.seed = seedAt(rest);
  }
  return {mode, rest};
}

std::vector<std::string> argumentsOf(const Mode& mode) {
  std::vector<std::string> arguments;
  // Tests presence, not value, so a size of 0 is still passed on.
  if (mode.sheet) {
    arguments.push_back("--scheda=" + std::to_string(*mode.sheet));
  }
  if (mode.echo) {
    arguments.emplace_back("--echo");
  }
  if (mode.seed) {
    arguments.push_back("--seed=" + std::to_string(*mode.seed));
  }
  if (mode.score) {
    arguments.emplace_back("--punteggio");
  }
  return arguments;
}
