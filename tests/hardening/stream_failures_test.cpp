// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Standard streams that fail under velmora: each failure ends the dialogue at
// once with exit status 2 and one line on standard error naming what failed
// and why. A reader that leaves with SIGPIPE at its default action is the
// exception every filter shares: velmora is killed quietly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ostream>
#include <string>

#include "support/launcher.h"
#include "support/visible.h"
#include "temp_file.h"

namespace hardening {
namespace {

using launcher::Command;
using launcher::kClosed;
using launcher::Pipe;

const std::string kChoicePrompt = "Inserisci il numero corrispondente alla tua scelta --> ";

// Many conversions and the quit entry: read through, it would write hundreds
// of megabytes, so a dialogue that carries on after a failed write is seen
// reading far into it.
std::string longDialogue() {
  std::string input;
  for (int round = 0; round < 100000; ++round) {
    input += "1 2 1011\n";
  }
  return input + "4\n";
}

enum class Input { kLongDialogue, kClosed, kDirectory };
enum class Output {
  kFullDevice,
  kClosed,
  kPipeWithoutReader,
  kPipeReaderLeavesAfterTenBytes,
  kFile
};

struct Failure {
  const char* name;
  Input input;
  Output output;
  const char* what;
  int reason;  // the errno whose strerror text ends the line
};

constexpr const char* kWriteFailed = "errore di scrittura sull'output standard";
constexpr const char* kReadFailed = "errore di lettura dall'input standard";

const Failure kFailures[] = {
    {"OutputDeviceFull", Input::kLongDialogue, Output::kFullDevice, kWriteFailed, ENOSPC},
    {"OutputClosed", Input::kLongDialogue, Output::kClosed, kWriteFailed, EBADF},
    {"OutputPipeWithoutReader", Input::kLongDialogue, Output::kPipeWithoutReader, kWriteFailed,
     EPIPE},
    {"OutputPipeReaderLeavesMidway", Input::kLongDialogue, Output::kPipeReaderLeavesAfterTenBytes,
     kWriteFailed, EPIPE},
    {"InputClosed", Input::kClosed, Output::kFile, kReadFailed, EBADF},
    {"InputDirectory", Input::kDirectory, Output::kFile, kReadFailed, EISDIR},
};

bool endsAtFirstPrompt(const std::string& shown) {
  const auto first = shown.find(kChoicePrompt);
  return first != std::string::npos && first + kChoicePrompt.size() == shown.size();
}

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const Failure& testCase, std::ostream* os) {
  *os << testCase.name;
}

// Opens `path` for the child; closed on exec in this process's own copy.
int openForChild(const char* path, int flags) {
  const int fd = open(path, flags | O_CLOEXEC);
  if (fd < 0) {
    ADD_FAILURE() << "cannot open " << path << ": " << std::strerror(errno);
  }
  return fd;
}

// Plays `head -c 10`: takes the first bytes, then goes away.
void readTenBytesAndLeave(Pipe& pipe) {
  char first[10];
  for (std::size_t taken = 0; taken < sizeof first;) {
    const ssize_t n = read(pipe.readEnd(), first + taken, sizeof first - taken);
    if (n <= 0) {
      break;
    }
    taken += static_cast<std::size_t>(n);
  }
  pipe.closeReadEnd();
}

// The streams the cases hand to velmora, made afresh for each case.
class StreamFailure : public testing::TestWithParam<Failure> {
 protected:
  ~StreamFailure() override {
    close(directory_);
    close(fullDevice_);
  }

  int inputFor(Input input) {
    switch (input) {
      case Input::kLongDialogue:
        return dialogue_.fd();
      case Input::kDirectory:
        return directory_;
      case Input::kClosed:
        break;
    }
    return kClosed;
  }

  int outputFor(Output output) {
    switch (output) {
      case Output::kFullDevice:
        return fullDevice_;
      case Output::kPipeWithoutReader:
        pipe_.closeReadEnd();
        return pipe_.writeEnd();
      case Output::kPipeReaderLeavesAfterTenBytes:
        return pipe_.writeEnd();
      case Output::kFile:
        return output_.fd();
      case Output::kClosed:
        break;
    }
    return kClosed;
  }

  TempFile dialogue_{longDialogue()};
  TempFile output_;
  TempFile errors_;
  Pipe pipe_;
  int directory_ = openForChild(".", O_RDONLY);
  int fullDevice_ = openForChild("/dev/full", O_WRONLY);
};

TEST_P(StreamFailure, EndsTheDialogueWithStatusTwoAndOneLine) {
  const Failure& failure = GetParam();
  Command command{{VELMORA_BINARY}};
  command.input = inputFor(failure.input);
  command.output = outputFor(failure.output);
  command.errors = errors_.fd();
  command.ignoreBrokenPipe = true;  // a broken pipe must be an error, not a signal
  launcher::Child child(command);
  pipe_.closeWriteEnd();
  if (failure.output == Output::kPipeReaderLeavesAfterTenBytes) {
    readTenBytesAndLeave(pipe_);
  }
  const launcher::Ending ending = child.wait();

  EXPECT_EQ(ending.describe(), "exit status 2");
  const std::string expectedLine =
      std::string("velmora: ") + failure.what + ": " + std::strerror(failure.reason) + "\n";
  EXPECT_EQ(errors_.contents(), expectedLine) << "standard error, shown:\n"
                                              << visible(errors_.contents());
  if (failure.input == Input::kLongDialogue) {
    EXPECT_LT(dialogue_.position(), dialogue_.size())
        << "the dialogue went on reading after the failed write: it read " << dialogue_.position()
        << " of " << dialogue_.size() << " bytes";
  }
  if (failure.output == Output::kFile) {
    // The first prompt asked for the word that could not be read; nothing follows it.
    EXPECT_TRUE(endsAtFirstPrompt(output_.contents()))
        << "expected the output to end at the first prompt, got:\n"
        << visible(output_.contents());
  }
}

INSTANTIATE_TEST_SUITE_P(Velmora, StreamFailure, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<Failure>& info) {
                           return std::string(info.param.name);
                         });

TEST(BrokenPipe, WithTheDefaultActionVelmoraIsKilledQuietlyLikeAnyFilter) {
  TempFile input(longDialogue());
  TempFile errors;
  Pipe pipe;
  Command command{{VELMORA_BINARY}};
  command.input = input.fd();
  command.output = pipe.writeEnd();
  command.errors = errors.fd();
  launcher::Child child(command);
  pipe.closeWriteEnd();
  readTenBytesAndLeave(pipe);
  const launcher::Ending ending = child.wait();

  EXPECT_EQ(ending.signal, SIGPIPE) << "expected death by SIGPIPE, got " << ending;
  EXPECT_EQ(errors.contents(), "") << "standard error, shown:\n" << visible(errors.contents());
}

}  // namespace
}  // namespace hardening
