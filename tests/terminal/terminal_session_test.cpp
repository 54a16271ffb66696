// Runs velmora on a pseudo-terminal and answers each prompt only once it is
// on the screen, as a person would. A prompt left in an output buffer while
// the program waits for its answer makes this test time out.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#ifdef __APPLE__
#include <util.h>  // forkpty
#else
#include <pty.h>  // forkpty
#endif

#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#ifndef VELMORA_BINARY
#error "VELMORA_BINARY must name the binary under test"
#endif

namespace {

class TerminalSession {
 public:
  TerminalSession() {
    child_ = forkpty(&terminal_, nullptr, nullptr, nullptr);
    if (child_ == 0) {
      execl(VELMORA_BINARY, VELMORA_BINARY, static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~TerminalSession() {
    if (child_ > 0 && !exited_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (terminal_ >= 0) {
      close(terminal_);
    }
  }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  bool started() const { return child_ > 0; }

  // Waits until `text` appears after everything already matched.
  bool waitFor(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
      const auto found = screen_.find(text, matched_);
      if (found != std::string::npos) {
        matched_ = found + text.size();
        return true;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0 || !readSome(static_cast<int>(left.count()))) {
        return false;
      }
    }
  }

  void type(const std::string& answer) { press(answer + "\n"); }

  // Keys as typed, without the Enter that `type` adds.
  void press(const std::string& keys) {
    ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  }

  int exitStatus() {
    int status = 0;
    // Drains the terminal so the program is never blocked on a full buffer.
    while (readSome(100)) {
    }
    waitpid(child_, &status, 0);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The exit status, or nullopt if the program is still running (most likely
  // waiting for more input) after as long as waitFor would wait.
  std::optional<int> exitStatusUnlessWaiting() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    int status = 0;
    while (waitpid(child_, &status, WNOHANG) != child_) {
      if (std::chrono::steady_clock::now() >= deadline) {
        return std::nullopt;
      }
      // Drains the terminal meanwhile; once it hangs up, just pauses.
      if (!readSome(10)) {
        poll(nullptr, 0, 10);
      }
    }
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  const std::string& screen() const { return screen_; }

 private:
  bool readSome(int timeoutMs) {
    pollfd ready{terminal_, POLLIN, 0};
    if (poll(&ready, 1, timeoutMs) <= 0) {
      return false;
    }
    char chunk[4096];
    const ssize_t count = read(terminal_, chunk, sizeof chunk);
    if (count <= 0) {
      return false;
    }
    screen_.append(chunk, static_cast<std::size_t>(count));
    return true;
  }

  int terminal_ = -1;
  pid_t child_ = -1;
  bool exited_ = false;
  std::string screen_;
  std::size_t matched_ = 0;
};

const std::string kChoicePrompt = "Inserisci il numero corrispondente alla tua scelta --> ";

TEST(TerminalSession, EveryPromptIsVisibleBeforeTheAnswerIsTyped) {
  TerminalSession session;
  ASSERT_TRUE(session.started());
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
    ASSERT_TRUE(session.waitFor(shown)) << "never saw \"" << shown << "\" in:\n"
                                        << session.screen();
    if (answer != nullptr) {
      session.type(answer);
    }
  }
  EXPECT_EQ(session.exitStatus(), 0);
}

// Ctrl-D after a partly typed line hands over that line without a line end;
// a second Ctrl-D is the end of input. The last word is still an answer, and
// the next prompt ends the dialogue without waiting for a third Ctrl-D.
TEST(TerminalSession, EndOfInputAfterAWordIsSticky) {
  TerminalSession session;
  ASSERT_TRUE(session.started());
  ASSERT_TRUE(session.waitFor(kChoicePrompt)) << session.screen();
  const std::string endOfFile(1, '\x04');  // the terminal's VEOF character
  session.press("1 2 1010" + endOfFile);
  ASSERT_TRUE(session.waitFor("Numero Compl. a 2: ")) << session.screen();
  session.press(endOfFile);
  for (const char* shown : {"Ca2: 1010 --> Dec: -6", kChoicePrompt.c_str()}) {
    ASSERT_TRUE(session.waitFor(shown)) << "never saw \"" << shown << "\" in:\n"
                                        << session.screen();
  }
  const auto status = session.exitStatusUnlessWaiting();
  ASSERT_TRUE(status.has_value()) << "still running after the end of input; screen:\n"
                                  << session.screen();
  EXPECT_EQ(*status, 1);
}

}  // namespace
