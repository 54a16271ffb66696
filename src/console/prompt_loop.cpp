// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "console/prompt_loop.h"

#include <algorithm>

#include "io/console.h"

int askChoice(std::string_view prompt, std::initializer_list<int> accepted,
              std::string_view refusal) {
  // An answer with no value is refused before the search, so it is never dereferenced.
  const auto isAccepted = [accepted](std::optional<int> choice) {
    return choice && std::find(accepted.begin(), accepted.end(), *choice) != accepted.end();
  };
  // The loop returns only what isAccepted let through, so the answer dereferenced here holds a
  // value.
  return *askUntilAccepted(
      [prompt] { console::out() << prompt; }, [] { return readInt(); },
      [&](std::optional<int> choice) { return acceptIf(isAccepted(choice), refusal); });
}
