/*
 * Reads one whitespace-delimited word at a time, as an integer or as text, straight from the
 * stream's buffer. Both readers start at startOfWord, which leaves the first character unread, and
 * stop before the character that ends their input. Input that ends before a word starts is thrown
 * as InputEnded, while a word that is no int comes back as an empty optional.
 */
#include "screens/console_input.h"

#include <cstdint>
#include <limits>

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

// Makes the prompt visible, skips white space and returns the first
// character of the next word, still unread.
int startOfWord(std::istream& in) {
  // Reading through the buffer bypasses the stream's own extraction, which would have flushed the
  // tied output.
  if (std::ostream* prompt = in.tie()) {
    prompt->flush();
  }
  std::streambuf* source = in.rdbuf();
  if (source == nullptr) {
    throw InputEnded{};
  }
  int c = source->sgetc();
  while (!isEnd(c) && isBlank(c)) {
    c = source->snextc();
  }
  if (isEnd(c)) {
    throw InputEnded{};
  }
  return c;
}

void skipRestOfWord(std::streambuf& source, int c) {
  while (!isEnd(c) && !isBlank(c)) {
    c = source.snextc();
  }
}

}  // namespace

std::optional<int> readInt(std::istream& in) {
  int c = startOfWord(in);
  std::streambuf& source = *in.rdbuf();
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    c = source.snextc();
  }
  if (!isDigit(c)) {
    // The whole bad word is consumed, so the next read does not trip over its remains.
    skipRestOfWord(source, c);
    return std::nullopt;
  }
  // Past this bound the value fits no 32-bit int; the digits are still consumed.
  constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; isDigit(c); c = source.snextc()) {
    // Growth stops once the bound is reached, so magnitude stays far below the 64-bit limit
    // however many digits follow.
    if (magnitude < kBeyond) {
      magnitude = magnitude * 10 + (c - '0');
    }
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::string readWord(std::istream& in) {
  int c = startOfWord(in);
  std::streambuf& source = *in.rdbuf();
  std::string word;
  for (; !isEnd(c) && !isBlank(c); c = source.snextc()) {
    word += Traits::to_char_type(c);
  }
  return word;
}
