#include "console/reader.h"

#include <cstdint>
#include <exception>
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

// The characters of the input, one at a time. A read error (a stream buffer
// may throw one) counts as the end of input, as the dialogue treats both alike.
class Characters {
 public:
  explicit Characters(std::istream& in) : source_(in.rdbuf()) {}

  // The current character, still unread.
  int peek() {
    return guarded([this] { return source_->sgetc(); });
  }
  // Moves past the current character and returns the one after it.
  int next() {
    return guarded([this] { return source_->snextc(); });
  }

 private:
  template <typename Read>
  int guarded(Read read) {
    if (source_ == nullptr) {
      return Traits::eof();
    }
    try {
      return read();
    } catch (const std::exception&) {
      source_ = nullptr;
      return Traits::eof();
    }
  }

  std::streambuf* source_;
};

// Makes the prompt visible, skips white space and returns the first
// character of the next word, still unread.
int startOfWord(std::istream& in, Characters& input) {
  if (std::ostream* prompt = in.tie()) {
    prompt->flush();
  }
  int c = input.peek();
  while (!isEnd(c) && isBlank(c)) {
    c = input.next();
  }
  if (isEnd(c)) {
    throw InputEnded{};
  }
  return c;
}

void skipRestOfWord(Characters& input, int c) {
  while (!isEnd(c) && !isBlank(c)) {
    c = input.next();
  }
}

}  // namespace

std::optional<int> readInt(std::istream& in) {
  Characters input(in);
  int c = startOfWord(in, input);
  const bool negative = c == '-';
  if (c == '-' || c == '+') {
    c = input.next();
  }
  if (!isDigit(c)) {
    skipRestOfWord(input, c);
    return std::nullopt;
  }
  // Past this bound the value fits no 32-bit int; the digits are still consumed.
  constexpr std::int64_t kBeyond = std::int64_t{std::numeric_limits<int>::max()} + 2;
  std::int64_t magnitude = 0;
  for (; isDigit(c); c = input.next()) {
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
  Characters input(in);
  int c = startOfWord(in, input);
  std::string word;
  for (; !isEnd(c) && !isBlank(c); c = input.next()) {
    word += Traits::to_char_type(c);
  }
  return word;
}
