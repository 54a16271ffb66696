// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "child.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Starts a program in a forked child and turns what the kernel reports about it into an Outcome.
// runChild prepares the argument array and any pipe before the fork; the child side redirects its
// streams, applies the memory limit and execs, while the parent empties the pipe and then reaps
// with wait4. runToSuccess adds the demand for exit status 0. Failed system calls in the parent
// end the whole process through failWith, which reads errno and so must directly follow the
// failing call.
double seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void becomeChild(const Launch& launch, const std::vector<char*>& argv, int pipeIn,
                              int pipeOut) {
  int input = launch.inputFd;
  if (input < 0) {
    input = open(launch.inputPath.c_str(), O_RDONLY);
  }
  int output = pipeOut;
  if (launch.sink == Sink::kDevNull) {
    output = open("/dev/null", O_WRONLY);
  } else if (launch.sink == Sink::kFile) {
    output = open(launch.outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
  if (input < 0 || output < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(output, STDOUT_FILENO) < 0) {
    // _exit skips the stdio buffers copied by fork, which exit would flush a second time. Status
    // 126 means the streams could not be set up, 127 that execv returned.
    _exit(126);
  }
  if (pipeIn >= 0) {
    close(pipeIn);
  }
  if (launch.addressSpaceLimit > 0) {
    const rlimit limit{launch.addressSpaceLimit, launch.addressSpaceLimit};
    setrlimit(RLIMIT_AS, &limit);
  }
  execv(argv[0], argv.data());
  _exit(127);
}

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

Outcome runChild(const Launch& launch) {
  // Built before the fork because push_back allocates, which is not async-signal-safe. The
  // pointers borrow the strings in launch.argv.
  std::vector<char*> argv;
  for (const std::string& arg : launch.argv) {
    argv.push_back(const_cast<char*>(arg.c_str()));
  }
  argv.push_back(nullptr);
  int pipeFds[2] = {-1, -1};
  if (launch.sink == Sink::kPipe && pipe2(pipeFds, O_CLOEXEC) != 0) {
    failWith("pipe");
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child < 0) {
    failWith("fork");
  }
  if (child == 0) {
    becomeChild(launch, argv, pipeFds[0], pipeFds[1]);
  }
  Outcome outcome;
  if (launch.sink == Sink::kPipe) {
    // read reports end of file only when no write end is left, so with this one open drain would
    // never return. Waiting comes after draining, since a child blocked on a full pipe cannot
    // exit.
    close(pipeFds[1]);
    outcome.pipedBytes = drain(pipeFds[0]);
    close(pipeFds[0]);
  }
  int status = 0;
  rusage usage{};
  while (wait4(child, &status, 0, &usage) < 0) {
    if (errno != EINTR) {
      failWith("wait4");
    }
  }
  outcome.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  outcome.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
  outcome.peakKibibytes = usage.ru_maxrss;
  if (WIFEXITED(status)) {
    outcome.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    outcome.signal = WTERMSIG(status);
  }
  return outcome;
}

Outcome runToSuccess(const Launch& launch) {
  const Outcome outcome = runChild(launch);
  if (outcome.exitStatus != 0) {
    std::fprintf(stderr, "velmora_bench: %s ended with status %d (signal %d)\n",
                 launch.argv[0].c_str(), outcome.exitStatus, outcome.signal);
    std::exit(1);
  }
  return outcome;
}
