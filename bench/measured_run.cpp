// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "measured_run.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Runs a program through launcher::Child with the streams a MeasuredRun asks for and fills a
// Measurement from its resource usage. runMeasured opens the files or the pipe, starts the child,
// empties the pipe if there is one and only then waits. runToSuccess builds on it and ends the
// benchmark on a nonzero exit status.
double seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// A descriptor this process opened for the child, closed once it started.
class Opened {
 public:
  // failWith does not return, so a constructed Opened holds a valid descriptor for the destructor
  // to close. The mode counts only when flags contain O_CREAT.
  Opened(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (fd_ < 0) {
      failWith("opening " + path);
    }
  }
  ~Opened() { close(fd_); }
  Opened(const Opened&) = delete;
  Opened& operator=(const Opened&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

std::uint64_t drain(int fd) {
  std::uint64_t total = 0;
  static char chunk[64 * 1024];
  for (;;) {
    const ssize_t count = read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      return total;
    }
    total += static_cast<std::uint64_t>(count);
  }
}

}  // namespace

void failWith(const std::string& what) {
  std::fprintf(stderr, "velmora_bench: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(1);
}

Measurement runMeasured(const MeasuredRun& run) {
  // Started before the files are opened and the child is launched, so wallSeconds includes that
  // setup.
  const auto start = std::chrono::steady_clock::now();
  std::optional<Opened> input;
  if (run.inputFd < 0) {
    input.emplace(run.inputPath, O_RDONLY);
  }
  std::optional<Opened> output;
  if (run.sink == Sink::kDevNull) {
    output.emplace("/dev/null", O_WRONLY);
  } else if (run.sink == Sink::kFile) {
    output.emplace(run.outputPath, O_WRONLY | O_CREAT | O_TRUNC);
  }
  std::optional<launcher::Pipe> pipe;
  if (run.sink == Sink::kPipe) {
    pipe.emplace();
  }
  launcher::Command command(run.argv);
  command.input = input ? input->fd() : run.inputFd;
  // No output here means Sink::kPipe, so pipe is engaged. A new sink needs its own branch above,
  // or this would dereference an empty optional.
  command.output = output ? output->fd() : pipe->writeEnd();
  command.addressSpaceLimit = run.addressSpaceLimit;
  launcher::Child child(command);
  Measurement measurement;
  if (pipe) {
    // Without this close, drain would never see end of file. Draining precedes the wait because a
    // program stuck on a full pipe cannot end.
    pipe->closeWriteEnd();
    measurement.pipedBytes = drain(pipe->readEnd());
  }
  rusage usage{};
  measurement.ending = child.wait(&usage);
  measurement.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  measurement.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  measurement.peakKibibytes = usage.ru_maxrss;
  return measurement;
}

Measurement runToSuccess(const MeasuredRun& run) {
  const Measurement measurement = runMeasured(run);
  if (measurement.ending.exitStatus != 0) {
    std::fprintf(stderr, "velmora_bench: %s ended with %s\n", run.argv[0].c_str(),
                 measurement.ending.describe().c_str());
    std::exit(1);
  }
  return measurement;
}
