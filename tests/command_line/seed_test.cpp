// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// --seed=N: the exercises' draws depend on N alone, never on the clock or on
// what the student answers, so a whole class gets the same exercises.
#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "command_line.h"
#include "number/random_generator.h"

namespace {

std::time_t clockA() {
  return 1'700'000'000;
}
std::time_t clockB() {
  return 1'800'000'123;
}

// Every exercise kind in turn; `answer` is typed wherever an answer is due.
std::string exercisesAnswering(const std::string& answer) {
  const std::string a = answer + "\n";
  return "3\n1\n1\n8\n" + a + "3\n1\n2\n8\n" + a + "3\n2\n1\n8\n" + a + "no\n" + "3\n2\n2\n4\n" +
         a + "no\n" + "3\n2\n3\n6\n" + a + "4\n";
}

std::string session(const std::vector<const char*>& arguments, const std::string& input,
                    generator::Clock clock) {
  std::vector<const char*> argv{"velmora"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  velmoraMain(static_cast<int>(argv.size()), argv.data(), in, out, err, false, clock);
  return out.str();
}

// The questions the exercises asked, in order.
std::vector<std::string> questions(const std::string& output) {
  static const std::regex question(
      "^(Dec: -?[0-9]+ --> Ca2: |Ca2: [01]+ --> Dec: |n: [01]+ --> -n: |[01]+ [-+] [01]+ =)$");
  std::vector<std::string> found;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_match(line, question)) {
      found.push_back(line);
    }
  }
  return found;
}

TEST(Seed, TheSameQuestionsWhateverTheAnswers) {
  const auto wrong = questions(session({"--seed=2026"}, exercisesAnswering("0"), clockA));
  const auto other = questions(session({"--seed=2026"}, exercisesAnswering("1"), clockA));
  ASSERT_EQ(wrong.size(), 5U);
  EXPECT_EQ(wrong, other);
}

TEST(Seed, TheSameBytesUnderAnyClock) {
  const std::string input = exercisesAnswering("0");
  EXPECT_EQ(session({"--seed=7"}, input, clockA), session({"--seed=7"}, input, clockB));
  EXPECT_EQ(session({"--seed=7", "--echo"}, input, clockA),
            session({"--echo", "--seed=7"}, input, clockB));
}

TEST(Seed, OtherSeedsOrTheClockDrawOtherQuestions) {
  const std::string input = exercisesAnswering("0");
  EXPECT_NE(questions(session({"--seed=7"}, input, clockA)),
            questions(session({"--seed=8"}, input, clockA)));
  // Without the option the clock decides, as it always has.
  EXPECT_NE(questions(session({}, input, clockA)), questions(session({}, input, clockB)));
}

}  // namespace
