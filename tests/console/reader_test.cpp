#include "console/reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace {

// One expected read: an integer read giving a value or nothing, or a word read.
struct Word {
  std::string text;
};
using Read = std::variant<std::optional<int>, Word>;

struct ReaderCase {
  const char* input;
  std::vector<Read> reads;
};

class ConsoleInputTest : public testing::TestWithParam<ReaderCase> {};

// Performs the expected reads in order, then checks that the input is spent.
TEST_P(ConsoleInputTest, ReadsWordsInOrderThenMeetsTheEnd) {
  std::istringstream in(GetParam().input);
  for (const Read& read : GetParam().reads) {
    if (const auto* number = std::get_if<std::optional<int>>(&read)) {
      EXPECT_EQ(readInt(in), *number);
    } else {
      EXPECT_EQ(readWord(in), std::get<Word>(read).text);
    }
  }
  EXPECT_THROW(readInt(in), InputEnded);
  EXPECT_THROW(readWord(in), InputEnded);
}

const std::optional<int> kNotANumber;

INSTANTIATE_TEST_SUITE_P(
    Cases, ConsoleInputTest,
    testing::Values(ReaderCase{"", {}}, ReaderCase{" \t\r\n\v\f", {}}, ReaderCase{"1 -1", {1, -1}},
                    ReaderCase{"4", {4}}, ReaderCase{"3\r\n4\r\n", {3, 4}},
                    ReaderCase{"\v7\f", {7}}, ReaderCase{"12abc\n", {12, Word{"abc"}}},
                    ReaderCase{"+4 0004 -0", {4, 4, 0}},
                    ReaderCase{"+ - --1 -x", {kNotANumber, kNotANumber, kNotANumber, kNotANumber}},
                    ReaderCase{"2-1", {2, -1}}, ReaderCase{"abc 5", {kNotANumber, 5}},
                    ReaderCase{"2147483647 -2147483648", {2147483647, -2147483648}},
                    ReaderCase{"2147483648 -2147483649 99999999999999999999999",
                               {kNotANumber, kNotANumber, kNotANumber}},
                    ReaderCase{"99999999999abc", {kNotANumber, Word{"abc"}}},
                    ReaderCase{"  0101  10a1\n\xE0x",
                               {Word{"0101"}, Word{"10a1"}, Word{"\xE0x"}}}));

// Gives `text`, then fails the way a file buffer does on a read error.
class FailingBuffer : public std::stringbuf {
 public:
  explicit FailingBuffer(const std::string& text) : std::stringbuf(text) {}

 protected:
  int_type underflow() override {
    const int_type c = std::stringbuf::underflow();
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      throw std::ios_base::failure("read error");
    }
    return c;
  }
};

TEST(ConsoleInput, ReadErrorIsTheEndOfInput) {
  FailingBuffer buffer("12 ab");
  std::istream in(&buffer);
  EXPECT_EQ(readInt(in), 12);
  EXPECT_EQ(readWord(in), "ab");
  EXPECT_THROW(readWord(in), InputEnded);
  EXPECT_THROW(readInt(in), InputEnded);

  FailingBuffer empty("");
  std::istream nothing(&empty);
  EXPECT_THROW(readInt(nothing), InputEnded);
}

}  // namespace
