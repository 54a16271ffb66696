// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "console/reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// One expected read: an integer read giving a value or nothing, or a word read.
struct Expected {
  std::string text;
};
using Read = std::variant<std::optional<int>, Expected>;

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
      EXPECT_EQ(readWord(in).text, std::get<Expected>(read).text);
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
                    ReaderCase{"\v7\f", {7}}, ReaderCase{"12abc\n", {12, Expected{"abc"}}},
                    ReaderCase{"+4 0004 -0", {4, 4, 0}},
                    ReaderCase{"+ - --1 -x", {kNotANumber, kNotANumber, kNotANumber, kNotANumber}},
                    ReaderCase{"2-1", {2, -1}}, ReaderCase{"abc 5", {kNotANumber, 5}},
                    ReaderCase{"2147483647 -2147483648", {2147483647, -2147483648}},
                    ReaderCase{"2147483648 -2147483649 99999999999999999999999",
                               {kNotANumber, kNotANumber, kNotANumber}},
                    ReaderCase{"99999999999abc", {kNotANumber, Expected{"abc"}}},
                    ReaderCase{"  0101  10a1\n\xE0x",
                               {Expected{"0101"}, Expected{"10a1"}, Expected{"\xE0x"}}}));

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

TEST(ConsoleInput, ReadErrorIsReportedNotTakenForTheEnd) {
  FailingBuffer buffer("12 ab ");
  std::istream in(&buffer);
  EXPECT_EQ(readInt(in), 12);
  EXPECT_EQ(readWord(in).text, "ab");
  EXPECT_THROW(readWord(in), ReadFailed);
}

// Counts the reads that reach the source, as a terminal would see them.
class CountingBuffer : public std::stringbuf {
 public:
  explicit CountingBuffer(const std::string& text) : std::stringbuf(text) {}
  int underflows = 0;

 protected:
  int_type underflow() override {
    ++underflows;
    return std::stringbuf::underflow();
  }
};

TEST(ConsoleInput, EndOfInputIsNeverReadTwice) {
  CountingBuffer buffer("7");
  std::istream in(&buffer);
  EXPECT_EQ(readInt(in), 7);  // a last word ended by the end of input still counts
  const int readsSoFar = buffer.underflows;
  EXPECT_THROW(readInt(in), InputEnded);
  EXPECT_THROW(readWord(in), InputEnded);
  EXPECT_EQ(buffer.underflows, readsSoFar);
}

// Output that remembers what had been flushed out of it.
class FlushRecorder : public std::stringbuf {
 public:
  std::string flushed;

 protected:
  int sync() override {
    flushed = str();
    return 0;
  }
};

// Input in chunks, as a terminal delivers lines; records what had been
// flushed to the screen each time the reader had to ask for more.
class ChunkedKeyboard : public std::streambuf {
 public:
  ChunkedKeyboard(std::vector<std::string> chunks, const FlushRecorder& screen)
      : chunks_(std::move(chunks)), screen_(screen) {}
  std::vector<std::string> shownAtEachWait;

 protected:
  int_type underflow() override {
    shownAtEachWait.push_back(screen_.flushed);
    if (next_ == chunks_.size()) {
      return traits_type::eof();
    }
    std::string& chunk = chunks_[next_++];
    setg(chunk.data(), chunk.data(), chunk.data() + chunk.size());
    return traits_type::to_int_type(chunk[0]);
  }

 private:
  std::vector<std::string> chunks_;
  std::size_t next_ = 0;
  const FlushRecorder& screen_;
};

TEST(ConsoleInput, FlushesTheTiedOutputOnlyBeforeAReadThatMayWait) {
  FlushRecorder screen;
  ChunkedKeyboard keyboard({"1 2\n", "3\n"}, screen);
  std::istream in(&keyboard);
  std::ostream out(&screen);
  in.tie(&out);
  for (const auto& [prompt, answer] : {std::pair{"a? ", 1}, {"b? ", 2}, {"c? ", 3}}) {
    out << prompt;
    EXPECT_EQ(readInt(in), answer);
  }
  out << "d? ";
  EXPECT_THROW(readInt(in), InputEnded);
  // "b? " waited in the buffer: its answer had been typed ahead.
  EXPECT_EQ(keyboard.shownAtEachWait,
            (std::vector<std::string>{"a? ", "a? b? c? ", "a? b? c? d? "}));
}

TEST(ConsoleInput, LongWordsKeepTheirFirstCharactersAndWhatThePromptsNeed) {
  const std::string ones(3000, '1');
  std::istringstream in(ones + " " + ones + "2 " + std::string(1024, '0') + " 12a");
  const Word longBinary = readWord(in);
  EXPECT_EQ(longBinary.text, std::string(1024, '1'));
  EXPECT_TRUE(longBinary.binary);
  EXPECT_TRUE(longBinary.cut);
  const Word notBinaryAtTheEnd = readWord(in);
  EXPECT_FALSE(notBinaryAtTheEnd.binary);
  EXPECT_TRUE(notBinaryAtTheEnd.cut);
  const Word exactlyKept = readWord(in);
  EXPECT_FALSE(exactlyKept.cut);
  EXPECT_TRUE(exactlyKept.is(std::string(1024, '0')));
  EXPECT_FALSE(longBinary.is(longBinary.text));
  EXPECT_FALSE(readWord(in).binary);
}

}  // namespace
