// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The one prompt loop of the dialogue: show a prompt, read an answer, then
// accept it or print its refusal and ask again. Every menu, screen and
// exercise asks through it, so how a prompt behaves is decided here once.
#pragma once

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/reader.h"
#include "io/console.h"

// The whole text that refuses an answer, line ends included; no value
// accepts the answer.
using Refusal = std::optional<std::string>;

inline Refusal acceptIf(bool accepted, std::string_view refusal) {
  return accepted ? Refusal{} : Refusal{std::string(refusal)};
}

// Calls `show`, then `read`, until `refuse` finds nothing against the answer,
// which it returns.
template <typename Show, typename Read, typename Refuse>
auto askUntilAccepted(Show&& show, Read&& read, Refuse&& refuse) {
  for (;;) {
    show();
    auto answer = read();
    const Refusal refusal = refuse(answer);
    if (!refusal) {
      return answer;
    }
    console::out() << *refusal;
  }
}

// A prompt text answered by one word.
template <typename Refuse>
Word askWord(std::string_view prompt, Refuse&& refuse) {
  return askUntilAccepted([prompt] { console::out() << prompt; }, [] { return readWord(); },
                          refuse);
}

// A prompt text answered by one of the `accepted` integers; anything else,
// a word that is no number included, gets `refusal`.
int askChoice(std::string_view prompt, std::initializer_list<int> accepted,
              std::string_view refusal);
