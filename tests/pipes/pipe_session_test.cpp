// Talks to velmora through two pipes the way an expect-style script does:
// each answer is written only once the whole prompt asking for it has been
// read. Output that stays in a buffer while velmora waits for an answer makes
// a step miss its deadline, which is reported as a failure, never a hang.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#ifndef VELMORA_BINARY
#error "VELMORA_BINARY must name the binary under test"
#endif

namespace {

using Clock = std::chrono::steady_clock;

// Generous on purpose: it tells a stuck dialogue from a slow machine.
constexpr auto kStepDeadline = std::chrono::seconds(10);

const std::string kChoicePrompt = "Inserisci il numero corrispondente alla tua scelta --> ";

class PipeSession {
 public:
  PipeSession() {
    int toChild[2];
    int fromChild[2];
    if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
      return;
    }
    child_ = fork();
    if (child_ == 0) {
      dup2(toChild[0], STDIN_FILENO);
      dup2(fromChild[1], STDOUT_FILENO);
      close(toChild[0]);
      close(toChild[1]);
      close(fromChild[0]);
      close(fromChild[1]);
      execl(VELMORA_BINARY, VELMORA_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    answers_ = toChild[1];
    output_ = fromChild[0];
  }
  ~PipeSession() {
    if (child_ > 0 && !reaped_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    closeAnswers();
    if (output_ >= 0) {
      close(output_);
    }
  }
  PipeSession(const PipeSession&) = delete;
  PipeSession& operator=(const PipeSession&) = delete;

  bool started() const { return child_ > 0 && output_ >= 0; }

  // Reads until `text` has arrived after everything matched so far.
  testing::AssertionResult waitFor(const std::string& text) {
    const auto deadline = Clock::now() + kStepDeadline;
    for (;;) {
      const auto found = shown_.find(text, matched_);
      if (found != std::string::npos) {
        lastMatch_ = found;
        matched_ = found + text.size();
        return testing::AssertionSuccess();
      }
      if (!readSome(deadline)) {
        return testing::AssertionFailure() << "never read \"" << text << "\" after:\n"
                                           << shown_.substr(matched_);
      }
    }
  }

  // What was read between the previous match and the last one.
  std::string beforeLastMatch(std::size_t previousEnd) const {
    return shown_.substr(previousEnd, lastMatch_ - previousEnd);
  }
  std::size_t matchedSoFar() const { return matched_; }

  testing::AssertionResult answer(const std::string& text) {
    const std::string line = text + "\n";
    if (write(answers_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      return testing::AssertionFailure() << "could not write the answer \"" << text << "\"";
    }
    return testing::AssertionSuccess();
  }

  // Reads to the end of the output and returns the exit status, or -1.
  int exitStatus() {
    const auto deadline = Clock::now() + kStepDeadline;
    while (readSome(deadline)) {
    }
    closeAnswers();
    while (Clock::now() < deadline) {
      int status = 0;
      if (waitpid(child_, &status, WNOHANG) == child_) {
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      poll(nullptr, 0, 10);
    }
    return -1;
  }

 private:
  // False at the end of the output or when the deadline passes.
  bool readSome(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd ready{output_, POLLIN, 0};
    if (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0) {
      return false;
    }
    char chunk[4096];
    const ssize_t count = read(output_, chunk, sizeof chunk);
    if (count <= 0) {
      return false;
    }
    shown_.append(chunk, static_cast<std::size_t>(count));
    return true;
  }

  void closeAnswers() {
    if (answers_ >= 0) {
      close(answers_);
      answers_ = -1;
    }
  }

  pid_t child_ = -1;
  int answers_ = -1;
  int output_ = -1;
  bool reaped_ = false;
  std::string shown_;
  std::size_t matched_ = 0;
  std::size_t lastMatch_ = 0;
};

// A text to wait for and, when it is a prompt, the answer to write after it.
struct Exchange {
  const char* shown;
  const char* answer;
};

testing::AssertionResult play(PipeSession& session, std::initializer_list<Exchange> exchanges) {
  for (const auto& [shown, answer] : exchanges) {
    if (auto seen = session.waitFor(shown); !seen) {
      return seen;
    }
    if (answer != nullptr) {
      if (auto written = session.answer(answer); !written) {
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
  void SetUp() override {
    // A velmora that died early must fail the test, not kill it on a write.
    std::signal(SIGPIPE, SIG_IGN);
    ASSERT_TRUE(session_.started());
    ASSERT_TRUE(session_.waitFor("Benvenuto/a in Velmora'."));
  }
  void TearDown() override { std::signal(SIGPIPE, SIG_DFL); }

  // The conversion exercise shows a random 4-bit pattern; answers it right.
  void solveConversionExercise() {
    ASSERT_TRUE(session_.waitFor("Inserire la risposta:\nCa2: "));
    const std::size_t patternStart = session_.matchedSoFar();
    ASSERT_TRUE(session_.waitFor(" --> Dec: "));
    const std::string pattern = session_.beforeLastMatch(patternStart);
    ASSERT_EQ(pattern.size(), 4u) << pattern;
    ASSERT_TRUE(session_.answer(std::to_string(valueOf4BitPattern(pattern))));
    ASSERT_TRUE(session_.waitFor("Risposta corretta."));
  }

  // The addition exercise shows "A + B =" on 4 bits; answers the sum and
  // then the overflow question right. Both prompts end in a line feed.
  void solveAdditionExercise() {
    const std::size_t operationStart = session_.matchedSoFar();
    ASSERT_TRUE(session_.waitFor(" =\nInserire il risultato\n"));
    std::string operation = session_.beforeLastMatch(operationStart);
    operation.erase(0, operation.rfind('\n') + 1);
    ASSERT_EQ(operation.size(), 11u) << operation;
    const int first = valueOf4BitPattern(operation.substr(0, 4));
    const int second = valueOf4BitPattern(operation.substr(7, 4));
    const std::string sum = as4BitPattern(first + second);
    const bool overflow = (first < 0) == (second < 0) && (first < 0) != (sum[0] == '1');
    ASSERT_TRUE(session_.answer(sum));
    ASSERT_TRUE(session_.waitFor("Se e' presente overflow digita 1 altrimenti 0.\n"));
    ASSERT_TRUE(session_.answer(overflow ? "1" : "0"));
    ASSERT_TRUE(session_.waitFor("Esercitazione completata con successo!"));
  }

  PipeSession session_;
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
  EXPECT_EQ(session_.exitStatus(), 0);
}

}  // namespace
