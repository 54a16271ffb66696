// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The seam for marks: one whole seeded session in process, with a listener
// that keeps every mark raised, against what the dialogue asked and read.
#include "exercises/marks.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "dialogue/run.h"
#include "number/random_generator.h"

// GoogleTest finds it beside Mark, in the global namespace.
void PrintTo(const Mark& mark, std::ostream* out) {
  *out << "{kind " << static_cast<int>(mark.kind) << ", width " << mark.width << ", \""
       << mark.question << "\", answer \"" << mark.answer << "\", expected \"" << mark.expected
       << "\"";
  if (mark.overflow) {
    *out << ", overflow reply \"" << mark.overflow->typed << "\" for \"" << mark.overflow->expected
         << "\"";
  }
  *out << (mark.success ? ", success}" : ", failure}");
}

namespace {

class KeptMarks : public MarkListener {
 public:
  void marked(const Mark& mark) override { kept.push_back(mark); }

  std::vector<Mark> kept;
};

struct Session {
  std::vector<Mark> marks;
  std::string output;
  int status;
};

Session runKeepingMarks(const std::string& input, bool score) {
  generator::Generator seeded;
  seeded.fixSeed(2026);
  KeptMarks listener;
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = run(in, out, err, {seeded, score, &listener});
  return {listener.kept, out.str(), status};
}

// Every kind on every path; a spare conversion choice and a step back, which
// mark nothing; then a subtraction whose input ends at the overflow question,
// unanswered. With --seed=2026 these choices draw the questions below,
// whatever the answers.
const std::string kSession =
    "3 1 1 8 10010001\n"
    "3 1 2 4 abc\n"
    "3 2 1 4 1000 0\n"
    "3 2 1 8 01110011 si\n"
    "3 2 2 4 0001\n"
    "3 2 2 8 11000111 0\n"
    "3 2 3 4 1111\n"
    "3 2 3 8 01000110\n"
    "3 1 2 8 +070\n"
    "3 1 3 4\n"
    "3 -1\n"
    "3 2 2 4 1110\n";

using K = ExerciseKind;
const std::vector<Mark> kMarks{
    {K::kDecimalToCa2, 8, "Dec: -111 --> Ca2: ", "10010001", "10010001", {}, true},
    {K::kCa2ToDecimal, 4, "Ca2: 0110 --> Dec: ", "abc", "6", {}, false},
    {K::kAddition, 4, "1100 + 1100 =", "1000", "1000", OverflowReply{"0", "0"}, true},
    {K::kAddition, 8, "11101010 + 10001001 =", "01110011", "01110011", OverflowReply{"si", "1"},
     false},
    {K::kSubtraction, 4, "0010 - 0011 =", "0001", "1111", {}, false},
    {K::kSubtraction, 8, "11110111 - 00110000 =", "11000111", "11000111", OverflowReply{"0", "0"},
     true},
    {K::kSignChange, 4, "n: 0001 --> -n: ", "1111", "1111", {}, true},
    {K::kSignChange, 8, "n: 10111001 --> -n: ", "01000110", "01000111", {}, false},
    {K::kCa2ToDecimal, 8, "Ca2: 01000110 --> Dec: ", "+070", "70", {}, true},
};

TEST(Marks, EachMarkedExerciseRaisesOneMarkWithWhatWasAskedAndRead) {
  const Session session = runKeepingMarks(kSession, false);
  EXPECT_EQ(session.status, 1);
  EXPECT_EQ(session.marks, kMarks);
}

// Each mark is raised once the dialogue has printed all it says about the
// exercise: the console's score line comes right after it, and the next
// exercise's marks come after that line.
TEST(Marks, TheScoreLineFollowsTheExercisesLastLine) {
  const Session session = runKeepingMarks(kSession, true);
  EXPECT_EQ(session.marks, kMarks);
  for (const std::string closing :
       {"\nDec: -111 --> Ca2: 10010001\n\nRisposta corretta. Esercitazione completata con "
        "successo!\n\nPunteggio: 1 su 1\n",
        "Ca2: 0110 --> Dec: 6\nPunteggio: 1 su 2\n",
        "Esercitazione completata con successo!\nPunteggio: 2 su 3\n",
        "Scelta errata!\nOverflow presente: il risultato ha segno discorde con gli operandi "
        "concordi\nPunteggio: 2 su 4\n",
        "Ricapitolando:\t0010 - 0011 = 1111\n\nOverflow assente\nPunteggio: 2 su 5\n",
        "n: 10111001 --> -n: 01000111\n\nPunteggio: 4 su 8\n"}) {
    EXPECT_NE(session.output.find(closing + "\n\t\t----- MENU' -----\n"), std::string::npos)
        << closing;
  }
}

TEST(Marks, NoListenerNoScoreNoChange) {
  std::istringstream in(kSession);
  std::ostringstream out;
  std::ostringstream err;
  generator::Generator seeded;
  seeded.fixSeed(2026);
  EXPECT_EQ(run(in, out, err, {seeded}), 1);
  EXPECT_EQ(out.str(), runKeepingMarks(kSession, false).output);
}

// Sessions nest: the inner one's listener hears its marks, and once it is
// released the outer one's is in force again.
TEST(Marks, ABindingRestoresTheListenerItReplaced) {
  KeptMarks outer;
  KeptMarks inner;
  const marks::Binding outerBinding(outer);
  {
    const marks::Binding innerBinding(inner);
    marks::raise(Mark{ExerciseKind::kSignChange, 4, "n: 0001 --> -n: ", "1111", "1111", {}, true});
  }
  marks::raise(Mark{ExerciseKind::kAddition, 4, "0001 + 0001 =", "0010", "0010", {}, false});
  ASSERT_EQ(inner.kept.size(), 1U);
  EXPECT_EQ(inner.kept[0].kind, ExerciseKind::kSignChange);
  ASSERT_EQ(outer.kept.size(), 1U);
  EXPECT_EQ(outer.kept[0].kind, ExerciseKind::kAddition);
}

}  // namespace
