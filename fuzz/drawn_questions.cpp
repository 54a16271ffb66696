// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "drawn_questions.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "model/c_library_rand.h"
#include "model/twos_complement.h"
#include "questions.h"
#include "text_search.h"

namespace {

// Where each exercise waits for its answer, in the order they were asked.
// The overflow question draws nothing and is left out.
std::vector<std::size_t> questionEnds(std::string_view output) {
  std::vector<std::size_t> ends;
  for (std::size_t at = text::find(output, kAnswerCue); at != text::npos;
       at = text::find(output, kAnswerCue, at + 1)) {
    // The conversion questions are a line of their own, without its line end.
    ends.push_back(std::min(output.find('\n', at + kAnswerCue.size()), output.size()));
  }
  for (std::size_t at = text::find(output, kResultCue); at != text::npos;
       at = text::find(output, kResultCue, at + 1)) {
    ends.push_back(at + kResultCue.size());
  }
  std::sort(ends.begin(), ends.end());
  return ends;
}

// `count` bits, leftmost first, one draw each.
std::string drawnBits(reference::CLibraryRand& rand, std::size_t count) {
  std::string bits;
  for (std::size_t i = 0; i < count; ++i) {
    bits += static_cast<char>('0' + rand.next() % 2);
  }
  return bits;
}

// One draw, a value of the `width`-bit range.
std::int64_t drawnValue(reference::CLibraryRand& rand, std::size_t width) {
  const std::int64_t count = std::int64_t{1} << width;
  return rand.next() % count - count / 2;
}

// What the question should have asked, drawn from `rand`, and what it asked.
std::pair<std::string, std::string> drawnAndAsked(const Question& question,
                                                  reference::CLibraryRand& rand) {
  switch (question.kind) {
    case QuestionKind::kDecimalToCa2:
      return {std::to_string(drawnValue(rand, question.width)), question.asked};
    case QuestionKind::kCa2ToDecimal:
    case QuestionKind::kSignChange:
      return {drawnBits(rand, question.asked.size()), question.asked};
    default: {
      std::string drawn = drawnBits(rand, question.first.size());
      drawn += " " + drawnBits(rand, question.second.size());
      return {drawn, question.first + " " + question.second};
    }
  }
}

}  // namespace

std::optional<std::string> firstDrawViolation(const Transcript& transcript, std::uint32_t seed) {
  reference::CLibraryRand rand(seed);
  for (const std::size_t end : questionEnds(transcript.output)) {
    const std::optional<Question> question = questionEndingAt(transcript, end);
    if (!question) {
      return std::nullopt;  // the exercise checks report a question they cannot read
    }
    const auto [drawn, asked] = drawnAndAsked(*question, rand);
    if (!text::same(drawn, asked)) {
      return "under --seed=" + std::to_string(seed) + " an exercise asked about " +
             asked.substr(0, 80) + " where srand(" + std::to_string(seed) + ") draws " +
             drawn.substr(0, 80);
    }
  }
  return std::nullopt;
}
