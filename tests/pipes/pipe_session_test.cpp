// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Talks to velmora through two pipes the way an expect-style script does:
// each answer is written only once the whole prompt asking for it has been
// read. Output that stays in a buffer while velmora waits for an answer makes
// a step miss its deadline, which is reported as a failure, never a hang.
#include <gtest/gtest.h>

#include <string>

#include "support/launcher.h"

#ifndef VELMORA_BINARY
#error "VELMORA_BINARY must name the binary under test"
#endif

namespace {

using launcher::Session;

const std::string kChoicePrompt = "Inserisci il numero corrispondente alla tua scelta --> ";

// The launcher's waitFor, with what was read after the last match when the
// text never arrives.
testing::AssertionResult waitFor(Session& session, const std::string& text) {
  if (session.waitFor(text)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "never read \"" << text << "\" after:\n"
                                     << session.sinceLastMatch();
}

testing::AssertionResult answer(Session& session, const std::string& text) {
  if (session.type(text)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "could not write the answer \"" << text << "\"";
}

// A text to wait for and, when it is a prompt, the answer to write after it.
struct Exchange {
  const char* shown;
  const char* answer;
};

testing::AssertionResult play(Session& session, std::initializer_list<Exchange> exchanges) {
  for (const auto& [shown, reply] : exchanges) {
    if (auto seen = waitFor(session, shown); !seen) {
      return seen;
    }
    if (reply != nullptr) {
      if (auto written = answer(session, reply); !written) {
        return written;
      }
    }
  }
  return testing::AssertionSuccess();
}

int valueOf4BitPattern(const std::string& bits) {
  const int unsignedValue = std::stoi(bits, nullptr, 2);
  return unsignedValue >= 8 ? unsignedValue - 16 : unsignedValue;
}

std::string as4BitPattern(int value) {
  std::string bits;
  for (int bit = 3; bit >= 0; --bit) {
    bits += ((value >> bit) & 1) != 0 ? '1' : '0';
  }
  return bits;
}

class PipeSessionTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(waitFor(session_, "Benvenuto/a in Velmora'.")); }

  // The conversion exercise shows a random 4-bit pattern; answers it right.
  void solveConversionExercise() {
    ASSERT_TRUE(waitFor(session_, "Inserire la risposta:\nCa2: "));
    ASSERT_TRUE(waitFor(session_, " --> Dec: "));
    const std::string pattern = session_.betweenMatches();
    ASSERT_EQ(pattern.size(), 4u) << pattern;
    ASSERT_TRUE(answer(session_, std::to_string(valueOf4BitPattern(pattern))));
    ASSERT_TRUE(waitFor(session_, "Risposta corretta."));
  }

  // The addition exercise shows "A + B =" on 4 bits; answers the sum and
  // then the overflow question right. Both prompts end in a line feed.
  void solveAdditionExercise() {
    ASSERT_TRUE(waitFor(session_, " =\nInserire il risultato\n"));
    std::string operation = session_.betweenMatches();
    operation.erase(0, operation.rfind('\n') + 1);
    ASSERT_EQ(operation.size(), 11u) << operation;
    const int first = valueOf4BitPattern(operation.substr(0, 4));
    const int second = valueOf4BitPattern(operation.substr(7, 4));
    const std::string sum = as4BitPattern(first + second);
    const bool overflow = (first < 0) == (second < 0) && (first < 0) != (sum[0] == '1');
    ASSERT_TRUE(answer(session_, sum));
    ASSERT_TRUE(waitFor(session_, "Se e' presente overflow digita 1 altrimenti 0.\n"));
    ASSERT_TRUE(answer(session_, overflow ? "1" : "0"));
    ASSERT_TRUE(waitFor(session_, "Esercitazione completata con successo!"));
  }

  Session session_ = Session::onPipes(launcher::Command({VELMORA_BINARY}));
};

TEST_F(PipeSessionTest, EveryPromptIsReadBeforeItsAnswerIsWritten) {
  ASSERT_TRUE(play(session_, {
                                 {kChoicePrompt.c_str(), "1"},
                                 {"Conversione n. ", "1"},
                                 {"Inserire il numero di bit (4, 8 o 16 bit): ", "8"},
                                 {"Numero Decimale: ", "-5"},
                                 {"Dec: -5 --> Ca2: 11111011\n", nullptr},
                                 {kChoicePrompt.c_str(), "2"},
                                 {kChoicePrompt.c_str(), "1"},
                                 {"Inserisci un intero binario: ", "0110"},
                                 {"n: 0110 --> -n: 1010\n", nullptr},
                                 {kChoicePrompt.c_str(), "2"},
                                 {kChoicePrompt.c_str(), "2"},
                                 {"Bit --> ", "4"},
                                 {"Operando 1: ", "0101"},
                                 {"Operando 2: ", "0011"},
                                 {"Operazione: ", "2"},
                                 {"'RISULTATO: \t0010\n", nullptr},
                                 {kChoicePrompt.c_str(), "3"},
                                 {"Esercitazione: ", "1"},
                                 {"Conversione n. ", "2"},
                                 {"nella conversione: ", "4"},
                             }));
  ASSERT_NO_FATAL_FAILURE(solveConversionExercise());
  ASSERT_TRUE(play(session_, {
                                 {kChoicePrompt.c_str(), "3"},
                                 {"Esercitazione: ", "2"},
                                 {"Operazione: ", "1"},
                                 {"degli operandi: ", "4"},
                             }));
  ASSERT_NO_FATAL_FAILURE(solveAdditionExercise());
  ASSERT_TRUE(play(session_, {
                                 {kChoicePrompt.c_str(), "4"},
                                 {"\n\t---------------------------------\n", nullptr},
                             }));
  EXPECT_EQ(session_.finish(), (launcher::Ending{0, 0}));
}

}  // namespace
