// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Runs velmora on a pseudo-terminal and answers each prompt only once it is
// on the screen, as a person would. A prompt left in an output buffer while
// the program waits for its answer makes this test time out.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/launcher.h"

#ifndef VELMORA_BINARY
#error "VELMORA_BINARY must name the binary under test"
#endif
#ifndef VELMORA_TRANSCRIPTS
#error "VELMORA_TRANSCRIPTS must name the folder of the transcripts"
#endif

namespace {

using launcher::Ending;
using launcher::Session;

const std::string kChoicePrompt = "Inserisci il numero corrispondente alla tua scelta --> ";

Session onTerminal() {
  return Session::onTerminal(launcher::Command({VELMORA_BINARY}));
}

TEST(TerminalSession, EveryPromptIsVisibleBeforeTheAnswerIsTyped) {
  Session session = onTerminal();
  const std::pair<const char*, const char*> dialogue[] = {
      {"Benvenuto/a in Velmora'.", nullptr},
      {kChoicePrompt.c_str(), "1"},
      {"Conversione n. ", "2"},
      {"Numero Compl. a 2: ", "1011"},
      {"Ca2: 1011 --> Dec: -5", nullptr},
      {kChoicePrompt.c_str(), "2"},
      {kChoicePrompt.c_str(), "2"},
      {"Bit --> ", "4"},
      {"Operando 1: ", "0111"},
      {"Operando 2: ", "0001"},
      {"Operazione: ", "1"},
      {"'RISULTATO: \t1000", nullptr},
      {"Overflow presente: il risultato ha segno discorde con gli operandi concordi", nullptr},
      {kChoicePrompt.c_str(), "4"},
      {"\t---------------------------------", nullptr},
  };
  for (const auto& [shown, answer] : dialogue) {
    ASSERT_TRUE(session.waitFor(shown)) << "never saw \"" << shown << "\" in:\n" << session.shown();
    if (answer != nullptr) {
      ASSERT_TRUE(session.type(answer));
    }
  }
  EXPECT_EQ(session.finish(), (Ending{0, 0}));
}

// Ctrl-D after a partly typed line hands over that line without a line end;
// a second Ctrl-D is the end of input. The last word is still an answer, and
// the next prompt ends the dialogue without waiting for a third Ctrl-D.
TEST(TerminalSession, EndOfInputAfterAWordIsSticky) {
  Session session = onTerminal();
  ASSERT_TRUE(session.waitFor(kChoicePrompt)) << session.shown();
  ASSERT_TRUE(session.press("1 2 1010"));
  ASSERT_TRUE(session.endInput());
  ASSERT_TRUE(session.waitFor("Numero Compl. a 2: ")) << session.shown();
  ASSERT_TRUE(session.endInput());
  for (const char* shown : {"Ca2: 1010 --> Dec: -6", kChoicePrompt.c_str()}) {
    ASSERT_TRUE(session.waitFor(shown)) << "never saw \"" << shown << "\" in:\n" << session.shown();
  }
  const auto ending = session.finish();
  ASSERT_TRUE(ending.has_value()) << "still running after the end of input; screen:\n"
                                  << session.shown();
  EXPECT_EQ(*ending, (Ending{1, 0}));
}

// Ctrl-D at a prompt: the shell's prompt must not be glued to Velmora's, so
// a line end comes first, then the end with status 1.
TEST(TerminalSession, EndOfInputAtAPromptEndsTheLine) {
  Session session = onTerminal();
  ASSERT_TRUE(session.waitFor(kChoicePrompt)) << session.shown();
  ASSERT_TRUE(session.endInput());
  const auto ending = session.finish();
  ASSERT_TRUE(ending.has_value()) << session.shown();
  EXPECT_EQ(*ending, (Ending{1, 0}));
  EXPECT_EQ(session.sinceLastMatch(), "\r\n");
}

std::string fileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string withoutCarriageReturns(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  return text;
}

// The transcripts that end with the quit entry and whose input a terminal
// shows as typed: it would show a form feed or a vertical tab as ^L or ^K.
std::vector<std::filesystem::path> quittingTranscripts() {
  std::vector<std::filesystem::path> found;
  for (const auto& entry : std::filesystem::directory_iterator(VELMORA_TRANSCRIPTS)) {
    const auto& path = entry.path();
    if (path.extension() != ".in" ||
        fileText(std::filesystem::path(path).replace_extension(".status")) != "0\n" ||
        std::filesystem::exists(std::filesystem::path(path).replace_extension(".args"))) {
      continue;
    }
    const std::string input = fileText(path);
    if (input.find_first_of("\f\v") == std::string::npos) {
      found.push_back(path);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// --echo makes a handout of a session: its output must be what a terminal
// shows when each line is typed once the program waits for it.
TEST(TerminalSession, EchoedOutputIsWhatATerminalShows) {
  const auto transcripts = quittingTranscripts();
  ASSERT_FALSE(transcripts.empty());
  for (const auto& path : transcripts) {
    SCOPED_TRACE(path.filename().string());
    const auto echoed =
        launcher::runFromFile(launcher::Command({VELMORA_BINARY, "--echo"}), path.string());
    ASSERT_EQ(echoed.ending, (Ending{0, 0}));

    Session session = onTerminal();
    std::istringstream lines(withoutCarriageReturns(fileText(path)));
    for (std::string line; std::getline(lines, line);) {
      ASSERT_TRUE(session.waitUntilReading()) << session.shown();
      ASSERT_TRUE(session.type(line));
    }
    ASSERT_EQ(session.finish(), (Ending{0, 0}));
    EXPECT_EQ(withoutCarriageReturns(session.shown()), withoutCarriageReturns(echoed.output));
  }
}

}  // namespace
