// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The answers the benchmark types into velmora: the long mixed session, the
// conversation measured on a pseudo-terminal, and the huge-word sessions.
#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "support/launcher.h"

// The prompt of the main menu, where every interaction starts and ends.
extern const std::string kMainMenuPrompt;

// Writes a session of `interactions` whole visits from the main menu, then
// the quit entry: conversions at 4, 8 and 16 bits both ways, sign changes,
// additions, subtractions and now and then a refused answer. No exercises,
// so the output depends on the answers alone.
void writeMixedSession(const std::string& path, int interactions);

void writeText(const std::string& path, const std::string& text);

// One answer and the prompt velmora shows next.
struct Step {
  std::string answer;
  std::string nextPrompt;
};

// Decimal-to-two's-complement conversions, four answers each, ending back
// at the main menu; the session starts at the main menu prompt.
std::vector<Step> conversionSteps(int conversions);

// The answers of `steps`, one a line, then the quit entry.
std::string typedAnswers(const std::vector<Step>& steps);

// Writes `before`, then `length` copies of '1', then `after` into a pipe,
// from a thread of its own so that the word is never held in memory. The
// reading end is for the measured program; a reader that stops early ends
// the writing once this object is destroyed.
class HugeWordStream {
 public:
  HugeWordStream(const std::string& before, std::uint64_t length, const std::string& after);
  ~HugeWordStream();
  HugeWordStream(const HugeWordStream&) = delete;
  HugeWordStream& operator=(const HugeWordStream&) = delete;

  int readEnd() const { return pipe_.readEnd(); }

 private:
  launcher::Pipe pipe_;
  std::thread writer_;
};
