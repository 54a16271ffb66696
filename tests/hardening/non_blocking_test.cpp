// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Standard streams left non-blocking, as a shell or an editor that started
// velmora may leave them: a read or write that would block is waited for,
// as on a blocking stream, and the dialogue goes on to its normal end.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "support/launcher.h"
#include "support/visible.h"
#include "temp_file.h"

namespace hardening {
namespace {

using launcher::Command;
using launcher::Ending;
using launcher::Session;

const std::string kChoicePrompt = "Inserisci il numero corrispondente alla tua scelta --> ";
const Ending kSuccess{0, 0};

// Long enough for its output to fill a pipe several times over.
std::string longSession() {
  std::string input;
  for (int round = 0; round < 470; ++round) {
    input += "1 2 1011\n";
  }
  return input + "4\n";
}

// Answers only once velmora has had time to find its input empty, then
// checks that it answered and ended as on a blocking stream.
void answerAfterAPause(Session& session, const TempFile& errors) {
  ASSERT_TRUE(session.waitFor(kChoicePrompt)) << visible(session.shown());
  poll(nullptr, 0, 200);
  ASSERT_TRUE(session.type("1 2 1011"));
  ASSERT_TRUE(session.waitFor("Ca2: 1011 --> Dec: -5"))
      << visible(session.sinceLastMatch()) << "\nstandard error: " << errors.contents();
  ASSERT_TRUE(session.waitFor(kChoicePrompt)) << visible(session.sinceLastMatch());
  ASSERT_TRUE(session.type("4"));
  EXPECT_EQ(session.finish(), kSuccess);
  EXPECT_EQ(errors.contents(), "");
}

TEST(NonBlockingInput, APipeWithNoDataYetIsWaitedFor) {
  TempFile errors;
  Command command{{VELMORA_BINARY}};
  command.errors = errors.fd();
  command.nonBlockingInput = true;
  Session session = Session::onPipes(command);
  answerAfterAPause(session, errors);
}

TEST(NonBlockingInput, APseudoTerminalIsWaitedFor) {
  TempFile errors;
  Command command{{VELMORA_BINARY}};
  command.nonBlockingInput = true;  // the terminal's output, the same file, with it
  Session session = Session::onTerminal(command);
  answerAfterAPause(session, errors);
}

// Reads `fd` to its end a little at a time, pausing after each piece, so
// that the writer keeps finding the pipe full.
std::string readSlowly(int fd) {
  std::string text;
  char chunk[4096];
  for (ssize_t count; (count = read(fd, chunk, sizeof chunk)) > 0;) {
    text.append(chunk, static_cast<std::size_t>(count));
    poll(nullptr, 0, 2);
  }
  return text;
}

TEST(NonBlockingOutput, ASlowReaderGetsEveryByte) {
  TempFile input(longSession());
  TempFile expected;
  Command toFile{{VELMORA_BINARY}};
  toFile.input = input.fd();
  toFile.output = expected.fd();
  ASSERT_EQ(launcher::Child(toFile).wait(), kSuccess);
  lseek(input.fd(), 0, SEEK_SET);

  TempFile errors;
  launcher::Pipe output;
  launcher::makeNonBlocking(output.writeEnd());
  Command toPipe = toFile;
  toPipe.output = output.writeEnd();
  toPipe.errors = errors.fd();
  launcher::Child child(toPipe);
  output.closeWriteEnd();
  const std::string shown = readSlowly(output.readEnd());

  EXPECT_EQ(child.wait(), kSuccess);
  EXPECT_EQ(errors.contents(), "");
  EXPECT_GT(expected.size(), 6u * 65536) << "the session no longer fills the pipe";
  EXPECT_EQ(shown.size(), expected.size());
  EXPECT_TRUE(shown == expected.contents()) << "the bytes differ from those written to a file";
}

}  // namespace
}  // namespace hardening
