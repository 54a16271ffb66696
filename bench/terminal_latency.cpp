// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "terminal_latency.h"

#include <sched.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "measured_run.h"
#include "support/launcher.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stops the benchmark rather than wait forever on a program that went quiet.
constexpr auto kStepDeadline = std::chrono::seconds(10);

// A program on a pseudo-terminal that shows neither the typed keys nor CR LF
// for a line feed, so that only the program's own bytes are waited for.
launcher::Session onTerminal(const std::vector<std::string>& argv) {
  return launcher::Session::onTerminal(launcher::Command(argv),
                                       {.echo = false, .outputProcessing = false}, kStepDeadline);
}

void type(launcher::Session& terminal, const std::string& answer) {
  if (!terminal.type(answer)) {
    failWith("typing an answer");
  }
}

void waitFor(launcher::Session& terminal, const std::string& prompt) {
  if (!terminal.waitFor(prompt)) {
    std::fprintf(stderr, "velmora_bench: never saw the prompt \"%s\" on the terminal\n",
                 prompt.c_str());
    std::exit(1);
  }
}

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
  std::vector<launcher::Session> terminals;
  for (const auto& argv : programs) {
    terminals.push_back(onTerminal(argv));
    waitFor(terminals.back(), firstPrompt);
  }
  std::vector<std::vector<double>> times(programs.size());
  for (const Step& step : steps) {
    for (std::size_t i = 0; i < terminals.size(); ++i) {
      const auto typed = Clock::now();
      type(terminals[i], step.answer);
      waitFor(terminals[i], step.nextPrompt);
      times[i].push_back(std::chrono::duration<double>(Clock::now() - typed).count());
    }
  }
  for (std::size_t i = 0; i < terminals.size(); ++i) {
    type(terminals[i], "4");
    if (terminals[i].finish() != launcher::Ending{0, 0}) {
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
