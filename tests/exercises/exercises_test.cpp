// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The exercises draw at random; these tests pick a seed whose draws give
// the operands they want, seed the session's generator with it and drive the
// whole dialogue in process, so every question and answer is known beforehand.
// What a wrong answer must be shown comes from the reference model's own
// text of each procedure, not from the routines under test.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "model/procedures.h"
#include "number/number.h"
#include "number/random_generator.h"
#include "support/dialogue.h"

namespace {

const std::string kMainMenu = "\n\t\t----- MENU' -----\n";
const std::string kRight = "\nRisposta corretta. Esercitazione completata con successo!\n\n";
const std::string kWrong = "\nRisultato errato! Ecco il procedimento corretto:\n\n";

// The first seed whose draws, made by `draw`, give `wanted`.
template <typename Draw, typename Value>
unsigned seedDrawing(Draw draw, const Value& wanted) {
  // Each try gets a new generator, so a seed's draws never depend on the seeds tried before it.
  // The bound ends the search when no seed gives the wanted value.
  for (unsigned seed = 1; seed < 1000000; ++seed) {
    generator::Generator seeded;
    seeded.seed(seed);
    // draw() takes no generator, so this binding is what makes its draws come from the one just
    // seeded. It lasts for one try.
    const generator::Binding binding(seeded);
    if (draw() == wanted) {
      return seed;
    }
  }
  // ADD_FAILURE() marks the test as failed but does not leave it, so the caller still needs a seed
  // to go on with.
  ADD_FAILURE() << "no seed draws the wanted operands";
  return 0;
}

// A new generator with the found seed repeats the draws seen by the search. This holds only while
// the exercise makes the same draws, with the same widths and in the same order, as the test's
// lambda, and none before them.
Dialogue runSeeded(unsigned seed, const std::string& input) {
  generator::Generator seeded;
  seeded.seed(seed);
  return runDialogue(input, seeded);
}

// What a conversion or sign-change exercise prints after the answer: the
// praise, or the wrong-answer text and then `procedure`.
std::string verdictAfter(bool right, const std::string& procedure) {
  // The + binds tighter than the ?:, so the procedure is added to the wrong-answer text alone.
  return right ? kRight : kWrong + procedure;
}

// Joining the menu to the segment proves that nothing is printed between the two, such as an
// explanation after a right answer. What comes before the segment is not checked.
void expectSegmentThenMainMenu(const Dialogue& dialogue, const std::string& segment) {
  EXPECT_EQ(dialogue.status, 0);
  EXPECT_NE(dialogue.output.find(segment + kMainMenu), std::string::npos) << "expected:\n"
                                                                          << segment << "\nin:\n"
                                                                          << dialogue.output;
}

struct DecimalCase {
  int width;
  int drawn;
  const char* answer;
  const char* expected;
};

class DecimalToCa2ExerciseTest : public testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalToCa2ExerciseTest, ComparesTheWholeStringAndExplainsMistakes) {
  const DecimalCase& c = GetParam();
  const unsigned seed =
      seedDrawing([&] { return Number().buildOpDec(c.width, Number::kTwosComplement); }, c.drawn);
  // The words 3 1 1 lead to this exercise, then come the width and the answer, and the last 4
  // leaves the main menu. The session needs all of them in this order.
  const Dialogue dialogue =
      runSeeded(seed, "3 1 1 " + std::to_string(c.width) + " " + c.answer + " 4\n");

  const std::string value = std::to_string(c.drawn);
  // The question appears twice: once as the prompt, where the typed answer is not part of the
  // output, and once completed with the expected string, whether the answer was right or not.
  std::string segment = "Inserire la risposta:\nDec: " + value + " --> Ca2: " + "\nDec: " + value +
                        " --> Ca2: " + c.expected + "\n";
  // The answer is compared as text, so 101 is wrong for 5 in 8 bits although its digits have the
  // right value: the leading zeros count.
  segment += verdictAfter(std::string(c.answer) == c.expected,
                          procedure::decimalToCa2(c.drawn, static_cast<std::size_t>(c.width)));
  expectSegmentThenMainMenu(dialogue, segment);
}

// The cases include both ends of the 8-bit range, -128 and 127. For -3 in 4 bits, 0011 inverts to
// 1100 and adding 1 gives 1101, so the answer 1100 is the one that forgets the final 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DecimalToCa2ExerciseTest,
    testing::Values(DecimalCase{8, 5, "00000101", "00000101"}, DecimalCase{8, 5, "101", "00000101"},
                    DecimalCase{8, -128, "10000000", "10000000"},
                    DecimalCase{8, 127, "01111111", "01111111"}, DecimalCase{4, -3, "1100", "1101"},
                    DecimalCase{16, -1, "1111111111111111", "1111111111111111"}));

struct Ca2Case {
  int width;
  const char* drawn;
  const char* answer;
  // Stated by hand because text equality would not do here: both 7 and +7 are right for 0111.
  bool right;
};

class Ca2ToDecimalExerciseTest : public testing::TestWithParam<Ca2Case> {};

TEST_P(Ca2ToDecimalExerciseTest, ComparesIntegersAndExplainsMistakes) {
  const Ca2Case& c = GetParam();
  const unsigned seed =
      seedDrawing([&] { return Number().buildOp(c.width); }, std::string(c.drawn));
  const Dialogue dialogue =
      runSeeded(seed, "3 1 2 " + std::to_string(c.width) + " " + c.answer + " 4\n");

  std::string segment = "Inserire la risposta:\nCa2: " + std::string(c.drawn) + " --> Dec: ";
  segment += verdictAfter(c.right, procedure::ca2ToDecimal(c.drawn));
  expectSegmentThenMainMenu(dialogue, segment);
}

// 1000 is -8, so 8 fails on its sign alone, and 10000001 is -128 + 1 = -127. The answers abc and
// 99999999999 give no int and must count as wrong answers, not as something to ask again.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ca2ToDecimalExerciseTest,
    testing::Values(Ca2Case{4, "1000", "-8", true}, Ca2Case{4, "0111", "7", true},
                    Ca2Case{4, "0111", "+7", true}, Ca2Case{4, "1000", "8", false},
                    Ca2Case{4, "0111", "abc", false}, Ca2Case{4, "0111", "99999999999", false},
                    Ca2Case{8, "10000001", "-127", true}));

struct OperationCase {
  bool subtraction;
  const char* first;
  const char* second;
  const char* answer;  // followed by the overflow reply when the answer is right
  const char* reply;
  std::string closing;  // what follows the question and the answer
};

class OperationExerciseTest : public testing::TestWithParam<OperationCase> {};

const std::string kAskOverflow =
    "Risultato corretto!\nSe e' presente overflow digita 1 altrimenti 0.\n";
const std::string kSuccess = "Esercitazione completata con successo!\n";
const std::string kWrongReply = "Scelta errata!\n";

TEST_P(OperationExerciseTest, JudgesResultAndOverflowReply) {
  const OperationCase& c = GetParam();
  const unsigned seed = seedDrawing(
      [] {
        const Number drawer;
        // The first operand is stored before the second is drawn. With both calls in one
        // expression their order would be unspecified, and the operands could change places.
        const std::string first = drawer.buildOp(4);
        return first + " " + drawer.buildOp(4);
      },
      std::string(c.first) + " " + c.second);
  // Words are separated by blanks, so an empty reply just leaves two spaces and the 4 is read
  // next. That fits a wrong result, after which no overflow question is asked.
  const Dialogue dialogue = runSeeded(seed, std::string("3 2 ") + (c.subtraction ? "2" : "1") +
                                                " 4 " + c.answer + " " + c.reply + " 4\n");
  // Appended to, never prepended to: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // a literal put in front of a temporary string.
  const std::string question = std::string("\n") + c.first + (c.subtraction ? " - " : " + ") +
                               c.second + " =\nInserire il risultato\n";
  expectSegmentThenMainMenu(dialogue, question + c.closing);
}

// In 4 bits 6 + 3 = 9 exceeds 7 and shows as 1001, an overflow, while 1111 + 0001 is -1 + 1 = 0
// with the carry out dropped, which is none. 7 - (-8) = 15 overflows too. 5 - 3 is worked as 0101
// + 1101: carries enter the second and fourth bits from the right, hence the row 1*1*, and the
// carry out of the top bit is not shown. Replies other than 0 and 1 count as wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, OperationExerciseTest,
    testing::Values(
        OperationCase{false, "0110", "0011", "1001", "1", kAskOverflow + kSuccess},
        OperationCase{false, "0110", "0011", "1001", "0",
                      kAskOverflow + kWrongReply +
                          "Overflow presente: il risultato ha segno discorde con gli "
                          "operandi concordi\n"},
        OperationCase{false, "1111", "0001", "0000", "0", kAskOverflow + kSuccess},
        OperationCase{false, "1111", "0001", "0000", "2",
                      kAskOverflow + kWrongReply + "Overflow assente\n"},
        OperationCase{false, "1111", "0001", "0000", "no",
                      kAskOverflow + kWrongReply + "Overflow assente\n"},
        OperationCase{false, "0110", "0001", "111", "",
                      "Risultato errato! Ecco il procedimento corretto: \n"
                      "'RIPORTO': \t****\n'OPERANDO 1': \t0110  +\n'OPERANDO 2': \t0001  =\n"
                      "'RISULTATO: \t0111\n\nOverflow assente\n"},
        OperationCase{true, "0111", "1000", "1111", "1", kAskOverflow + kSuccess},
        OperationCase{true, "0111", "1000", "1111", "0",
                      kAskOverflow + kWrongReply +
                          "Overflow presente: il risultato ha segno discorde con il "
                          "primo operando\n"},
        OperationCase{true, "0101", "0011", "0010", "0", kAskOverflow + kSuccess},
        OperationCase{true, "0101", "0011", "0011", "",
                      "Risultato errato! Ecco il procedimento corretto: \n"
                      "Si svolge il punto (1) dell'operazione:\n\n"
                      "\n--- PROCEDIMENTO OPERAZIONE UNARIA DI CAMBIAMENTO DEL SEGNO ---\n\n"
                      "\n0 --> 1\n0 --> 1\n1 --> 0\n1 --> 0\n\n1100 + 1 = 1101\n"
                      "\nn: 0011 --> -n: 1101\n\n"
                      "Viene svolto, infine, il punto (2)\n\n"
                      "'RIPORTO': \t1*1*\n'OPERANDO 1': \t0101  +\n'OPERANDO 2': \t1101  =\n"
                      "'RISULTATO: \t0010\n\nRicapitolando:\t0101 - 0011 = 0010\n\n"
                      "Overflow assente\n"}));

struct SignChangeCase {
  const char* drawn;
  const char* answer;
  bool right;
};

class SignChangeExerciseTest : public testing::TestWithParam<SignChangeCase> {};

TEST_P(SignChangeExerciseTest, ComparesTheWholeString) {
  const SignChangeCase& c = GetParam();
  const unsigned seed = seedDrawing([] { return Number().buildOp(4); }, std::string(c.drawn));
  const Dialogue dialogue = runSeeded(seed, std::string("3 2 3 4 ") + c.answer + " 4\n");
  // The width typed at the prompt is not part of the output, so the next text follows on the same
  // line.
  std::string segment =
      "\nEs. Operazione di Cambiamento del Segno\n\n"
      "Inserire il numero di bit: 4, 8 o 16 -> Inserire la risposta:\nn: " +
      std::string(c.drawn) + " --> -n: ";
  segment += verdictAfter(c.right, procedure::signChange(c.drawn, false));
  expectSegmentThenMainMenu(dialogue, segment);
}

// 0101 inverts to 1010 and adding 1 gives 1011. 0000 becomes 1111 + 1, whose carry is dropped, and
// 1000 becomes 0111 + 1, so both come back unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, SignChangeExerciseTest,
                         testing::Values(SignChangeCase{"0101", "1011", true},
                                         SignChangeCase{"0000", "0000", true},
                                         SignChangeCase{"1000", "1000", true},
                                         SignChangeCase{"0101", "101", false}));

// One bit is the smallest count taken, and each 1-bit word is its own sign
// change: 0 stays 0, and 1, the most negative 1-bit value, stays 1.
TEST(SignChangeExercise, OneBitIsTakenAndIsItsOwnSignChange) {
  for (const std::string bit : {"0", "1"}) {
    const unsigned seed = seedDrawing([] { return Number().buildOp(1); }, bit);
    // The drawn bit is also typed as the answer, so both rounds must end in praise.
    expectSegmentThenMainMenu(runSeeded(seed, "3 2 3 1 " + bit + "\n4\n"),
                              "Inserire il numero di bit: 4, 8 o 16 -> Inserire la risposta:\nn: " +
                                  bit + " --> -n: " + kRight);
  }
}

TEST(SignChangeExercise, BitCountsOutsideOneTo1024AreRefused) {
  const std::string refusal =
      "Inserire il numero di bit: 4, 8 o 16 -> "
      "\nERRORE! Il numero di bit non rientra nel range consentito, inserisci un valore "
      "corretto.\n\n\n";
  // The first five counts are refused, 1024 is the largest one taken, and x is a wrong answer to
  // the question that follows. The seed does not matter, as only the length of the drawn word is
  // checked.
  const Dialogue dialogue = runSeeded(1, "3 2 3 0 -4 1025 abc 99999999999 1024 x 4\n");
  std::string expected;
  // One refusal for each of 0, -4, 1025, abc and 99999999999, each starting with the prompt that
  // was asked again.
  for (int i = 0; i < 5; ++i) {
    expected += refusal;
  }
  EXPECT_NE(dialogue.output.find(expected + "Inserire il numero di bit: 4, 8 o 16 -> "
                                            "Inserire la risposta:\nn: "),
            std::string::npos);
  // Adding 4 skips the newline and "n: " to reach the first digit, so the distance to the arrow is
  // the number of digits drawn.
  const auto drawn = dialogue.output.find("\nn: ") + 4;
  EXPECT_EQ(dialogue.output.find(" --> -n: ", drawn) - drawn, 1024U);
  EXPECT_EQ(dialogue.status, 0);
}

}  // namespace
