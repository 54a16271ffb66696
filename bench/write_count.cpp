// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "write_count.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "measured_run.h"

namespace {

constexpr const char* kStrace = "/usr/bin/strace";

// Reads the calls column of the write row in strace's summary table:
// "% time  seconds  usecs/call  calls  [errors]  syscall".
long writeCallsInSummary(const std::string& path) {
  std::ifstream summary(path);
  for (std::string line; std::getline(summary, line);) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) {
      words.push_back(word);
    }
    if (words.size() >= 5 && words.back() == "write") {
      return std::stol(words[3]);
    }
  }
  return 0;  // strace leaves out the calls that were never made
}

}  // namespace

long countWriteCalls(const std::vector<std::string>& argv, const std::string& inputPath,
                     const std::string& workDirectory) {
  if (access(kStrace, X_OK) != 0) {
    return -1;
  }
  const std::string summary = workDirectory + "/strace_summary.txt";
  MeasuredRun run;
  run.argv = {kStrace, "-f", "-c", "-e", "trace=write", "-o", summary, "--"};
  run.argv.insert(run.argv.end(), argv.begin(), argv.end());
  run.inputPath = inputPath;
  runToSuccess(run);
  return writeCallsInSummary(summary);
}
