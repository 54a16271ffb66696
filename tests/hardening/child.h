// Starts the velmora binary with standard streams chosen by a test, and the
// temporary files that feed it or collect what it writes.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

#include "support/visible.h"

namespace hardening {

// A standard stream the child starts without.
inline constexpr int kClosed = -1;

struct Launch {
  int input = kClosed;
  int output = kClosed;
  int errors = kClosed;
  bool ignoreBrokenPipe = false;      // SIGPIPE ignored instead of its default action
  std::size_t addressSpaceLimit = 0;  // bytes; 0 leaves the address space unlimited
};

// Forks and executes velmora as `launch` describes; never returns in the child.
pid_t start(const Launch& launch);

// Waits for the child to end and returns its wait status.
int waitFor(pid_t child);

// "exit status 2", "killed by signal 13 (Broken pipe)".
std::string describe(int waitStatus);

// Both ends of a pipe, closed on exec so only the streams handed over reach velmora.
struct Pipe {
  Pipe();
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;
  void closeReadEnd();
  void closeWriteEnd();

  int readEnd = kClosed;
  int writeEnd = kClosed;
};

// An unnamed temporary file. Its read/write position is shared with the
// child that inherits it, so after the child ends it tells how far it read.
class TempFile {
 public:
  explicit TempFile(const std::string& contents = "");
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  std::size_t size() const;
  std::size_t position() const;
  std::string contents() const;

 private:
  int fd_ = kClosed;
};

}  // namespace hardening
