// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Runs a measured program with chosen standard streams and collects what
// the kernel accounts to it alone: CPU time, peak resident memory, how it
// ended. A forked child starts with the bench's resident pages counted in its
// peak, so the bench keeps no large data in memory: sessions are files and
// piped output is counted, not kept.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "support/launcher.h"

// Where the measured program's standard output goes.
enum class Sink { kPipe, kDevNull, kFile };

struct MeasuredRun {
  std::vector<std::string> argv;
  std::string inputPath;  // standard input, unless inputFd is set
  int inputFd = -1;
  Sink sink = Sink::kPipe;
  std::string outputPath;               // for Sink::kFile
  std::uint64_t addressSpaceLimit = 0;  // bytes, 0 for none
};

struct Measurement {
  double wallSeconds = 0;
  double cpuSeconds = 0;  // user + system
  long peakKibibytes = 0;
  launcher::Ending ending;
  std::uint64_t pipedBytes = 0;  // what the pipe carried, for Sink::kPipe
};

// Runs the program to its end; the bench drains a piped output as it comes.
Measurement runMeasured(const MeasuredRun& run);

// Measures it and stops the whole benchmark unless it ended with status 0.
Measurement runToSuccess(const MeasuredRun& run);

// Reports a failed system call and stops the benchmark.
[[noreturn]] void failWith(const std::string& what);
