// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "answer_tokens.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/twos_complement.h"

namespace {

std::string flipped(std::string pattern, unsigned char parameter) {
  if (!pattern.empty()) {
    char& bit = pattern[parameter % pattern.size()];
    bit = bit == '1' ? '0' : '1';
  }
  return pattern;
}

std::string decremented(std::string_view pattern) {
  // Inverting, adding one and inverting again takes one away.
  return reference::invertedOf(reference::incrementOf(reference::invertedOf(pattern)));
}

std::string withLeadingZero(std::string_view answer) {
  return answer.starts_with('-') ? "-0" + std::string(answer.substr(1)) : "0" + std::string(answer);
}

// An answer that is itself a bit string.
std::string patternAnswer(char letter, unsigned char parameter, const std::string& right) {
  switch (letter) {
    case 'F':
      return flipped(right, parameter);
    case 'Z':
      return "0" + right;
    case 'L':
      return right.substr(0, 1) + right;
    case 'S':
      return right.substr(right.empty() ? 0 : 1);
    case 'P':
      return reference::incrementOf(right);
    case 'M':
      return decremented(right);
    default:
      return right;
  }
}

std::string valueOrEmpty(std::string_view pattern) {
  return pattern.empty() ? "" : reference::decimalValueOf(pattern);
}

// The decimal value of the pattern `asked`.
std::string decimalAnswer(char letter, unsigned char parameter, const Question& question) {
  const std::string_view asked = question.asked;
  switch (letter) {
    case 'F':
      return reference::decimalValueOf(flipped(question.asked, parameter));
    case 'Z':
      return withLeadingZero(question.right);
    case 'L':
      return std::to_string(reference::unsignedValueOf(asked));
    case 'S':
      return valueOrEmpty(asked.substr(1));
    case 'P':
    case 'M': {
      const std::int64_t value = std::stoll(question.right);
      const std::int64_t step = letter == 'P' ? 1 : -1;
      // The widths the exercises ask for are far from the ends of 64 bits.
      return std::to_string(asked.size() < 64 ? value + step : value);
    }
    default:
      return question.right;
  }
}

std::string overflowReply(char letter, const Question& question) {
  const int reply = question.overflow ? 1 : 0;
  switch (letter) {
    case 'F':
    case 'O':
      return std::to_string(1 - reply);
    case 'Z':
      return "0" + question.right;
    case 'L':
      return "1" + question.right;  // 10 or 11: neither reply
    case 'S':
      return "-1";  // neither reply
    case 'P':
      return std::to_string(reply + 1);
    case 'M':
      return std::to_string(reply - 1);
    default:
      return question.right;
  }
}

// The answer followed by more characters, so that the word runs past the
// longest one the reader keeps: the parameter picks what is added and how
// many characters past the limit the word ends.
std::string pastTheLimit(std::string answer, unsigned char parameter) {
  const char fills[] = {'0', '1', 'x', answer.empty() ? '0' : answer.back()};
  const std::size_t length = std::max(answer.size(), kLongestWord) + 1 + parameter / 4 % 8;
  answer.resize(length, fills[parameter % 4]);
  return answer;
}

}  // namespace

bool isAnswerToken(char letter) {
  return std::string_view("RFZLSPMOX").find(letter) != std::string_view::npos;
}

bool takesParameter(char letter) {
  return letter == 'F' || letter == 'X';
}

std::string answerFor(char letter, unsigned char parameter, const Question& question) {
  if (letter == 'X') {
    return pastTheLimit(question.right, parameter);
  }
  switch (question.kind) {
    case QuestionKind::kCa2ToDecimal:
      return decimalAnswer(letter, parameter, question);
    case QuestionKind::kOverflow:
      return overflowReply(letter, question);
    default:
      return patternAnswer(letter, parameter, question.right);
  }
}
