// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "sessions.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <random>

#include "measured_run.h"

// Generates the input the benchmark feeds to the measured programs, in three forms: session files,
// a list of answers paired with expected prompts, and a stream too long to hold in memory. The
// first two draw from generators with fixed seeds, so the same count gives the same text in each
// run and figures stay comparable. The stream is written by a thread while the measured program
// reads, with the pipe as the only link between them.
const std::string kMainMenuPrompt = "Inserisci il numero corrispondente alla tua scelta --> ";

namespace {

std::string randomBits(std::mt19937& random, int count) {
  std::string bits;
  for (int i = 0; i < count; ++i) {
    bits += static_cast<char>('0' + random() % 2);
  }
  return bits;
}

int randomWidth(std::mt19937& random) {
  constexpr std::array<int, 3> kWidths = {4, 8, 16};
  return kWidths[random() % kWidths.size()];
}

int randomValue(std::mt19937& random, int width) {
  // Covers the two's-complement range of the width: for 4, half is 8 and random() % 16 - 8 gives
  // -8 to 7.
  const int half = 1 << (width - 1);
  return static_cast<int>(random() % static_cast<unsigned>(2 * half)) - half;
}

// A refused answer first, then the visit it was meant for.
std::string refusal(int kind, int width, const std::string& bits) {
  const std::string w = std::to_string(width);
  switch (kind % 4) {
    case 0:
      return "9 1 2 " + bits;  // no such main menu entry
    case 1:
      return "1 1 5 " + w + " 1";  // a width that is not offered
    case 2:
      return "1 2 12 " + bits;  // not a binary number
    default:
      return "2 2 " + w + " 1x " + bits + " " + bits + " " + bits + " 1";  // operand refused
  }
}

std::string interaction(std::mt19937& random, int index) {
  const int width = randomWidth(random);
  const std::string w = std::to_string(width);
  const std::string a = randomBits(random, width);
  const std::string b = randomBits(random, width);
  // Indices 24, 49, 74 and 99 take the four refusals in turn. They are all 4 modulo 5, so refusals
  // replace only visits of the default kind below.
  if (index % 25 == 24) {
    return refusal(index / 25, width, a);
  }
  switch (index % 5) {
    case 0:
      return "1 1 " + w + " " + std::to_string(randomValue(random, width));
    case 1:
      return "1 2 " + a;
    case 2:
      return "2 1 0" + a;  // a leading 0 keeps clear of the lower extreme
    case 3:
      return "2 2 " + w + " " + a + " " + b + " 1";
    default:
      return "2 2 " + w + " " + a + " " + b + " 2";
  }
}

}  // namespace

void writeMixedSession(const std::string& path, int interactions) {
  std::ofstream file(path, std::ios::binary);
  // With the seed fixed, a shorter session is the beginning of a longer one, apart from the final
  // quit entry.
  std::mt19937 random(2026);
  for (int i = 0; i < interactions; ++i) {
    file << interaction(random, i) << '\n';
  }
  file << "4\n";
  // Flushing before the check brings out errors still hidden in the buffer; a failed open shows up
  // here too.
  if (!file.flush()) {
    failWith("writing " + path);
  }
}

void writeText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  if (!(file << text).flush()) {
    failWith("writing " + path);
  }
}

std::vector<Step> conversionSteps(int conversions) {
  std::mt19937 random(7);
  std::vector<Step> steps;
  for (int i = 0; i < conversions; ++i) {
    const int width = randomWidth(random);
    // Each step's prompt is the one the following step answers, so the order matters. The last
    // returns to the main menu, where the next conversion begins.
    steps.push_back({"1", "Conversione n. "});
    steps.push_back({"1", "Inserire il numero di bit (4, 8 o 16 bit): "});
    steps.push_back({std::to_string(width), "Numero Decimale: "});
    steps.push_back({std::to_string(randomValue(random, width)), kMainMenuPrompt});
  }
  return steps;
}

std::string typedAnswers(const std::vector<Step>& steps) {
  std::string text;
  for (const Step& step : steps) {
    text += step.answer + "\n";
  }
  return text + "4\n";
}

namespace {

void writeHugeWord(int fd, const std::string& before, std::uint64_t length,
                   const std::string& after) {
  static char ones[64 * 1024];
  std::memset(ones, '1', sizeof ones);
  bool open = launcher::feed(fd, before);
  for (std::uint64_t left = length; open && left > 0;) {
    // A length of 100000 goes out as 65536 and then 34464 bytes. Once feed returns false the loop
    // stops and `after` is skipped.
    const std::size_t piece = static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof ones));
    open = launcher::feed(fd, std::string_view(ones, piece));
    left -= piece;
  }
  if (open) {
    launcher::feed(fd, after);
  }
}

}  // namespace

// pipe_ is declared before writer_, so it exists when the thread starts. The strings are captured
// by copy because the thread can outlive the constructor's arguments.
HugeWordStream::HugeWordStream(const std::string& before, std::uint64_t length,
                               const std::string& after)
    : writer_([this, before, length, after] {
        writeHugeWord(pipe_.writeEnd(), before, length, after);
        pipe_.closeWriteEnd();  // the end of input for the reader
      }) {}

HugeWordStream::~HugeWordStream() {
  // A reader that stopped early leaves the writer blocked on a full pipe
  // until no reading end is left.
  pipe_.closeReadEnd();
  writer_.join();
}
