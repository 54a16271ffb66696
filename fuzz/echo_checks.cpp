// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "echo_checks.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "procedure_checks.h"
#include "text_search.h"

namespace {

// How much output there was when the dialogue first looked at each key
// asked for in turn (keys in increasing order).
class FirstLooks {
 public:
  explicit FirstLooks(const Session& session) : peeks_(session.peeks) {}

  std::optional<std::size_t> shownWhenRead(std::size_t key) {
    while (next_ < peeks_.size() && peeks_[next_].key < key) {
      ++next_;
    }
    if (next_ == peeks_.size() || peeks_[next_].key != key) {
      return std::nullopt;
    }
    return peeks_[next_].shown;
  }

 private:
  const std::vector<Peek>& peeks_;
  std::size_t next_ = 0;
};

// The output `unechoed` wrote with each line that `echoed` read put back
// where `echoed` read it; nothing when a line was read before an earlier one.
std::optional<std::string> withLinesEchoed(const Session& echoed, const std::string& output) {
  std::string expected;
  std::size_t copied = 0;  // of `output`
  FirstLooks looks(echoed);
  for (std::size_t start = 0; start < echoed.consumed;) {
    const std::size_t newline = echoed.keys.find('\n', start);
    const std::size_t end = newline == std::string::npos ? echoed.keys.size() : newline + 1;
    const auto shown = looks.shownWhenRead(start);
    // Where the line goes in the output without the lines echoed before it.
    const std::size_t at = shown ? *shown - (expected.size() - copied) : std::string::npos;
    if (!shown || *shown < expected.size() - copied || at < copied || at > output.size()) {
      return std::nullopt;
    }
    expected.append(output, copied, at - copied);
    copied = at;
    expected.append(echoed.keys, start, end - start);
    if (newline == std::string::npos) {
      expected += '\n';
    }
    start = end;
  }
  expected.append(output, copied);
  return expected;
}

}  // namespace

std::optional<std::string> firstEchoViolation(const Session& echoed, const Session& unechoed) {
  if (echoed.status != unechoed.status) {
    return "--echo changes the exit status from " + std::to_string(unechoed.status) + " to " +
           std::to_string(echoed.status);
  }
  const auto expected = withLinesEchoed(echoed, unechoed.output);
  if (!expected) {
    return std::string("--echo: an input line is missing, or out of place");
  }
  if (!text::same(*expected, echoed.output)) {
    return "--echo: the output is not the output without it with each line read put back where "
           "it was read: " +
           firstDifference(*expected, echoed.output);
  }
  return std::nullopt;
}
