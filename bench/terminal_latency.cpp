// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "terminal_latency.h"

#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "child.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stops the benchmark rather than wait forever on a program that went quiet.
constexpr auto kStepDeadline = std::chrono::seconds(10);

class Terminal {
 public:
  explicit Terminal(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) {
      args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    child_ = forkpty(&master_, nullptr, nullptr, nullptr);
    if (child_ < 0) {
      failWith("forkpty");
    }
    if (child_ == 0) {
      termios modes{};
      tcgetattr(STDIN_FILENO, &modes);
      modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
      modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
      tcsetattr(STDIN_FILENO, TCSANOW, &modes);
      execv(args[0], args.data());
      _exit(127);
    }
  }
  ~Terminal() { close(master_); }
  Terminal(const Terminal&) = delete;
  Terminal& operator=(const Terminal&) = delete;

  void type(const std::string& answer) {
    const std::string line = answer + "\n";
    if (write(master_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
      failWith("typing an answer");
    }
  }

  // Reads until what arrived since the last call ends with `prompt`.
  void waitFor(const std::string& prompt) {
    const auto deadline = Clock::now() + kStepDeadline;
    shown_.clear();
    while (!shown_.ends_with(prompt)) {
      if (!readSome(deadline)) {
        std::fprintf(stderr, "velmora_bench: never saw the prompt \"%s\" on the terminal\n",
                     prompt.c_str());
        std::exit(1);
      }
    }
  }

  // Reads to the end of the output, then collects the exit status.
  int exitStatus() {
    const auto deadline = Clock::now() + kStepDeadline;
    while (readSome(deadline)) {
    }
    int status = 0;
    waitpid(child_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  bool readSome(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    pollfd ready{master_, POLLIN, 0};
    if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
      return false;
    }
    char chunk[64 * 1024];
    const ssize_t count = read(master_, chunk, sizeof chunk);
    if (count <= 0) {
      return false;  // EIO once the program has closed the terminal
    }
    shown_.append(chunk, static_cast<std::size_t>(count));
    return true;
  }

  int master_ = -1;
  pid_t child_ = -1;
  std::string shown_;
};

// Keeps the bench and the programs it starts on one processor while it
// lives. A wake-up on another processor costs tens of microseconds on a
// virtual machine, and whether a program gets one depends on where the
// system happened to place it, not on the program.
class OneProcessor {
 public:
  OneProcessor() {
    sched_getaffinity(0, sizeof saved_, &saved_);
    const int processor = sched_getcpu();
    if (processor >= 0) {
      cpu_set_t only;
      CPU_ZERO(&only);
      CPU_SET(processor, &only);
      sched_setaffinity(0, sizeof only, &only);
    }
  }
  ~OneProcessor() { sched_setaffinity(0, sizeof saved_, &saved_); }
  OneProcessor(const OneProcessor&) = delete;
  OneProcessor& operator=(const OneProcessor&) = delete;

 private:
  cpu_set_t saved_{};
};

}  // namespace

std::vector<std::vector<double>> answerToPromptTimes(
    const std::vector<std::vector<std::string>>& programs, const std::string& firstPrompt,
    const std::vector<Step>& steps) {
  const OneProcessor pinned;
  std::vector<std::unique_ptr<Terminal>> terminals;
  for (const auto& argv : programs) {
    terminals.push_back(std::make_unique<Terminal>(argv));
    terminals.back()->waitFor(firstPrompt);
  }
  std::vector<std::vector<double>> times(programs.size());
  for (const Step& step : steps) {
    for (std::size_t i = 0; i < terminals.size(); ++i) {
      const auto typed = Clock::now();
      terminals[i]->type(step.answer);
      terminals[i]->waitFor(step.nextPrompt);
      times[i].push_back(std::chrono::duration<double>(Clock::now() - typed).count());
    }
  }
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    terminals[i]->type("4");
    if (terminals[i]->exitStatus() != 0) {
      std::fprintf(stderr, "velmora_bench: %s did not end with status 0 on the terminal\n",
                   programs[i][0].c_str());
      std::exit(1);
    }
  }
  return times;
}

void writePieceLengths(const std::string& recordedPath, const std::string& firstPrompt,
                       const std::vector<Step>& steps, const std::string& lengthsPath) {
  std::ifstream recordedFile(recordedPath, std::ios::binary);
  std::ostringstream contents;
  contents << recordedFile.rdbuf();
  const std::string recorded = contents.str();
  std::ofstream lengths(lengthsPath);
  std::size_t start = 0;
  auto cutAfter = [&](const std::string& prompt) {
    const std::size_t found = recorded.find(prompt, start);
    if (found == std::string::npos) {
      std::fprintf(stderr, "velmora_bench: the recorded session lacks \"%s\"\n", prompt.c_str());
      std::exit(1);
    }
    const std::size_t end = found + prompt.size();
    lengths << end - start << '\n';
    start = end;
  };
  cutAfter(firstPrompt);
  for (const Step& step : steps) {
    cutAfter(step.nextPrompt);
  }
}
