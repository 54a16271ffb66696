// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "console/reader.h"

#include <cstdint>
#include <exception>
#include <limits>

#include "number/bit_strings.h"

namespace {

using Traits = std::char_traits<char>;

bool isBlank(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(int c) {
  return c >= '0' && c <= '9';
}

bool isEnd(int c) {
  return Traits::eq_int_type(c, Traits::eof());
}

// The characters of the input, one at a time. End of input is remembered in
// the stream's eofbit, so that once it is met nothing reads again.
class Characters {
 public:
  explicit Characters(std::istream& in) : in_(in), source_(in.rdbuf()) {
    if (in_.eof() || source_ == nullptr) {
      throw InputEnded{};
    }
  }

  // The current character, still unread.
  int peek() {
    if (in_.eof()) {
      return Traits::eof();
    }
    if (source_->in_avail() <= 0) {
      flushTiedOutput();
    }
    const int c = guarded([this] { return source_->sgetc(); });
    if (isEnd(c)) {
      in_.setstate(std::ios::eofbit);
    }
    return c;
  }

  // Moves past the current character, already read by peek(), and returns
  // the one after it.
  int next() {
    source_->sbumpc();
    return peek();
  }

 private:
  // A character is needed and none is waiting: the read may wait for the
  // user, who must see everything written so far.
  void flushTiedOutput() {
    if (std::ostream* output = in_.tie()) {
      output->flush();
    }
  }

  template <typename Read>
  int guarded(Read read) {
    try {
      return read();
    } catch (const ReadFailed&) {
      throw;
    } catch (const std::exception& failure) {
      throw ReadFailed{failure.what()};
    }
  }

  std::istream& in_;
  std::streambuf* source_;
};

// Skips white space and returns the first character of the next word, still
// unread.
int startOfWord(Characters& input) {
  int c = input.peek();
  while (!isEnd(c) && isBlank(c)) {
    c = input.next();
  }
  if (isEnd(c)) {
    throw InputEnded{};
  }
  return c;
}

// Keeps `c` at the end of `text` while it is shorter than the longest
// answer: past it, a word is only read through.
void keep(std::string& text, int c) {
  if (text.size() < Word::kKeptLength) {
    text += Traits::to_char_type(c);
  }
}

}  // namespace

std::optional<int> readInt(std::istream& in) {
  return readNumberWord(in).value;
}

NumberWord readNumberWord(std::istream& in) {
  Characters input(in);
  NumberWord word;
  int c = startOfWord(input);
  const auto take = [&] {
    keep(word.text, c);
    c = input.next();
  };
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    take();
  }
  if (!isDigit(c)) {
    while (!isEnd(c) && !isBlank(c)) {
      take();
    }
    return word;
  }
  // Past this bound the value fits no 32-bit int; the digits are still consumed.
  constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; isDigit(c); take()) {
    if (magnitude < kBeyond) {
      magnitude = magnitude * 10 + (c - '0');
    }
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
    word.value = static_cast<int>(value);
  }
  return word;
}

Word readWord(std::istream& in) {
  Characters input(in);
  Word word;
  for (int c = startOfWord(input); !isEnd(c) && !isBlank(c); c = input.next()) {
    const char character = Traits::to_char_type(c);
    word.binary = word.binary && bits::isBit(character);
    if (word.text.size() < Word::kKeptLength) {
      word.text += character;
    } else {
      word.cut = true;
    }
  }
  return word;
}
