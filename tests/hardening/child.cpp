/*
 * Forks a child, wires its standard streams to the descriptors a test chose and executes the
 * binary named by VELMORA_BINARY, while the parent gets the pid to wait on and can put the wait
 * status into words. Pipe and TempFile own their descriptors and mark them close-on-exec, so the
 * new program keeps just the copies placed on its standard streams. Failed system calls that are
 * checked in the parent throw with the errno text; the child leaves through _exit instead, so it
 * never unwinds into the test runner's code.
 */
#include "child.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#ifndef VELMORA_BINARY
#error "VELMORA_BINARY must name the binary under test"
#endif

namespace hardening {
namespace {

[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

void closeOnExec(int fd) {
  if (fcntl(fd, F_SETFD, FD_CLOEXEC) != 0) {
    fail("fcntl");
  }
}

// In the child: a copy above the standard descriptors, so placing one stream
// cannot overwrite the source of another. The copy closes on exec.
int lifted(int fd) {
  return fd == kClosed ? kClosed : fcntl(fd, F_DUPFD_CLOEXEC, 10);
}

void place(int source, int target) {
  if (source == kClosed) {
    close(target);
  } else {
    // The duplicate does not inherit close-on-exec, so the stream survives execl while the lifted
    // copy goes away.
    dup2(source, target);
  }
}

[[noreturn]] void becomeVelmora(const Launch& launch) {
  const int input = lifted(launch.input);
  const int output = lifted(launch.output);
  const int errors = lifted(launch.errors);
  place(input, STDIN_FILENO);
  place(output, STDOUT_FILENO);
  place(errors, STDERR_FILENO);
  // Ignored signals and the signal mask both survive exec, so they are set here rather than left
  // as the test runner had them.
  std::signal(SIGPIPE, launch.ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (launch.addressSpaceLimit != 0) {
    const rlimit limit{launch.addressSpaceLimit, launch.addressSpaceLimit};
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
      _exit(126);
    }
  }
  execl(VELMORA_BINARY, VELMORA_BINARY, static_cast<char*>(nullptr));
  // Reached only when execl fails; 127 tells that apart from the 126 of a refused memory limit.
  _exit(127);
}

}  // namespace

pid_t start(const Launch& launch) {
  const pid_t child = fork();
  if (child < 0) {
    fail("fork");
  }
  if (child == 0) {
    becomeVelmora(launch);
  }
  return child;
}

int waitFor(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    // A signal can interrupt the wait while the child still runs, so EINTR just tries again.
    if (errno != EINTR) {
      fail("waitpid");
    }
  }
  return status;
}

std::string describe(int waitStatus) {
  if (WIFEXITED(waitStatus)) {
    return "exit status " + std::to_string(WEXITSTATUS(waitStatus));
  }
  if (WIFSIGNALED(waitStatus)) {
    const int signal = WTERMSIG(waitStatus);
    return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  }
  return "wait status " + std::to_string(waitStatus);
}

Pipe::Pipe() {
  int ends[2];
  if (pipe(ends) != 0) {
    fail("pipe");
  }
  readEnd = ends[0];
  writeEnd = ends[1];
  closeOnExec(readEnd);
  closeOnExec(writeEnd);
}

Pipe::~Pipe() {
  closeReadEnd();
  closeWriteEnd();
}

void Pipe::closeReadEnd() {
  if (readEnd != kClosed) {
    close(readEnd);
    readEnd = kClosed;
  }
}

void Pipe::closeWriteEnd() {
  if (writeEnd != kClosed) {
    close(writeEnd);
    writeEnd = kClosed;
  }
}

TempFile::TempFile(const std::string& contents) {
  const char* dir = std::getenv("TMPDIR");
  std::string name = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/velmoraXXXXXX";
  // mkstemp replaces the X's in place, which is why the name is a mutable string.
  fd_ = mkstemp(name.data());
  if (fd_ < 0) {
    fail("mkstemp");
  }
  // The file loses its name at once but lives until the last descriptor to it closes, so nothing
  // is left behind if a test dies.
  unlink(name.c_str());
  closeOnExec(fd_);
  for (std::size_t done = 0; done < contents.size();) {
    // write may take fewer bytes than asked, so the loop goes on from where it stopped.
    const ssize_t n = write(fd_, contents.data() + done, contents.size() - done);
    if (n < 0) {
      fail("write");
    }
    done += static_cast<std::size_t>(n);
  }
  // Back to the start, or a child given this descriptor would begin reading at the end.
  lseek(fd_, 0, SEEK_SET);
}

TempFile::~TempFile() {
  close(fd_);
}

std::size_t TempFile::size() const {
  struct stat status {};
  if (fstat(fd_, &status) != 0) {
    fail("fstat");
  }
  return static_cast<std::size_t>(status.st_size);
}

std::size_t TempFile::position() const {
  return static_cast<std::size_t>(lseek(fd_, 0, SEEK_CUR));
}

std::string TempFile::contents() const {
  std::string text(size(), '\0');
  // pread leaves the shared position alone, so reading the contents does not disturb position() or
  // the child.
  const ssize_t n = pread(fd_, text.data(), text.size(), 0);
  text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return text;
}

}  // namespace hardening
