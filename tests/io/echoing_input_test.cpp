// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/echoing_input.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "console/reader.h"
#include "io/stream_errors.h"

namespace {

// A session on an echoing input: each prompt is written, then one word is
// read, so the output shows where each line was echoed.
std::string echoedSession(const std::string& input, const std::vector<std::string>& prompts) {
  std::istringstream source(input);
  std::ostringstream screen;
  EchoingInput echoing(*source.rdbuf(), screen);
  std::istream in(&echoing);
  for (const std::string& prompt : prompts) {
    screen << prompt;
    readWord(in);
  }
  return screen.str();
}

struct EchoCase {
  const char* input;
  std::vector<std::string> prompts;
  const char* screen;
};

class EchoingInputTest : public testing::TestWithParam<EchoCase> {};

TEST_P(EchoingInputTest, EchoesEachLineWhereItIsFirstRead) {
  EXPECT_EQ(echoedSession(GetParam().input, GetParam().prompts), GetParam().screen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EchoingInputTest,
    testing::Values(
        // A line typed ahead shows up only once its prompt has asked.
        EchoCase{"1\n8\n", {"a? ", "b? "}, "a? 1\nb? 8\n"},
        // Several answers on one line: echoed once, at the first of them.
        EchoCase{"1 1 8\n-5\n", {"a? ", "b? ", "c? ", "d? "}, "a? 1 1 8\nb? c? d? -5\n"},
        // A last line without its line end is given one.
        EchoCase{"1\n4", {"a? ", "b? "}, "a? 1\nb? 4\n"},
        // Lines come out exactly as they came in, blanks and CR included.
        EchoCase{" 7 \r\n\t9\n", {"a? ", "b? "}, "a?  7 \r\nb? \t9\n"},
        // An empty line is read past as blank space, and shown.
        EchoCase{"\n\n3\n", {"a? "}, "a? \n\n3\n"}));

TEST(EchoingInput, NothingIsEchoedBeforeTheProgramReads) {
  std::istringstream source("1\n2\n");
  std::ostringstream screen;
  EchoingInput echoing(*source.rdbuf(), screen);
  std::istream in(&echoing);
  EXPECT_EQ(screen.str(), "");
  EXPECT_EQ(readInt(in), 1);
  EXPECT_EQ(screen.str(), "1\n");
}

// Output whose every write fails as a full disk's would, with the console's
// own exception or with whatever another stream buffer throws.
template <typename Failure>
class FullScreen : public std::streambuf {
 protected:
  int_type overflow(int_type) override { throw Failure(); }
};

struct ConsoleFailure : WriteFailed {
  ConsoleFailure() : WriteFailed{"No space left on device"} {}
};

struct SystemFailure : std::system_error {
  SystemFailure() : std::system_error(ENOSPC, std::generic_category()) {}
};

template <typename Failure>
void expectAFailedWrite() {
  std::istringstream source("1\n");
  FullScreen<Failure> full;
  std::ostream screen(&full);
  screen.exceptions(std::ios::badbit);
  EchoingInput echoing(*source.rdbuf(), screen);
  std::istream in(&echoing);
  EXPECT_THROW(readWord(in), WriteFailed);
}

TEST(EchoingInput, AFailedEchoIsAFailedWriteNotAFailedRead) {
  expectAFailedWrite<ConsoleFailure>();
  expectAFailedWrite<SystemFailure>();
}

}  // namespace
