// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The launcher with fork and exec, and forkpty for a pseudo-terminal.
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#ifdef __APPLE__
#include <util.h>  // forkpty
#else
#include <pty.h>  // forkpty
#endif

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>

#include "io/system_io.h"
#include "support/launcher.h"

extern char** environ;

namespace launcher {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string nameOf(const std::string& assignment) {
  return assignment.substr(0, assignment.find('='));
}

// The launcher's environment with the command's assignments over it.
std::vector<std::string> environmentFor(const Command& command) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string assignment = *entry;
    bool overridden = false;
    for (const std::string& own : command.environment) {
      overridden = overridden || nameOf(own) == nameOf(assignment);
    }
    if (!overridden) {
      merged.push_back(assignment);
    }
  }
  merged.insert(merged.end(), command.environment.begin(), command.environment.end());
  return merged;
}

#ifdef VELMORA_TEST_EMULATOR
// The ELF machine field of the program at `path`, or 0 when it is no ELF file.
unsigned machineOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  unsigned char header[20] = {};
  if (!file.read(reinterpret_cast<char*>(header), static_cast<std::streamsize>(sizeof header)) ||
      std::memcmp(header, "\177ELF", 4) != 0) {
    return 0;
  }
  const unsigned low = header[5] == 1 ? header[18] : header[19];  // 1: little-endian
  const unsigned high = header[5] == 1 ? header[19] : header[18];
  return low | high << 8U;
}
#endif

// A cross-built test runs under the emulator CTest starts it with (say
// qemu-aarch64), and so must a cross-built program it starts: this kernel
// runs it only where binfmt_misc hands it to the emulator, which a container
// or a build machine rarely has. Host programs, such as /bin/sh, run as they
// are. (The emulator shows the test's own file as /proc/self/exe.)
std::vector<std::string> throughEmulator(std::vector<std::string> argv) {
#ifdef VELMORA_TEST_EMULATOR
  if (!argv.empty() && machineOf(argv.front()) != 0 &&
      machineOf(argv.front()) == machineOf("/proc/self/exe")) {
    argv.insert(argv.begin(), VELMORA_TEST_EMULATOR);
  }
#endif
  return argv;
}

// The pointers execve wants, into strings that outlive the call.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& text : strings) {
    pointers.push_back(text.data());
  }
  pointers.push_back(nullptr);
  return pointers;
}

// Everything the child needs, made before fork: between fork and exec only
// async-signal-safe calls may be made.
struct Prepared {
  explicit Prepared(const Command& command)
      : command(command),
        argvStrings(throughEmulator(command.argv)),
        environmentStrings(environmentFor(command)),
        argv(pointersTo(argvStrings)),
        environment(pointersTo(environmentStrings)) {
    if (command.argv.empty()) {
      throw std::invalid_argument("a command needs at least the program's path");
    }
  }

  const Command& command;
  std::vector<std::string> argvStrings;
  std::vector<std::string> environmentStrings;
  std::vector<char*> argv;
  std::vector<char*> environment;
};

// In the child: a copy above the standard descriptors, so placing one stream
// cannot overwrite the source of another. The copy closes on exec.
int lifted(int fd) {
  return fd < 0 ? fd : fcntl(fd, F_DUPFD_CLOEXEC, 10);
}

void place(int source, int target) {
  if (source == kClosed) {
    close(target);
  } else if (source != kInherited) {
    dup2(source, target);
  }
}

void setModes(const TerminalModes& modes) {
  termios terminal{};
  if (tcgetattr(STDIN_FILENO, &terminal) != 0) {
    _exit(126);
  }
  if (!modes.echo) {
    terminal.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  }
  if (!modes.outputProcessing) {
    terminal.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  }
  if (tcsetattr(STDIN_FILENO, TCSANOW, &terminal) != 0) {
    _exit(126);
  }
}

// In the child, with its standard streams in place: the signal state and
// limits the command asks for, then the program. Never returns.
[[noreturn]] void become(const Prepared& prepared) {
  const Command& command = prepared.command;
  // Ignored signals stay ignored across exec, so the default is set anew.
  std::signal(SIGPIPE, command.ignoreBrokenPipe ? SIG_IGN : SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  sigprocmask(SIG_SETMASK, &none, nullptr);
  if (command.nonBlockingInput) {
    const int flags = fcntl(STDIN_FILENO, F_GETFL);
    if (flags < 0 || fcntl(STDIN_FILENO, F_SETFL, flags | O_NONBLOCK) != 0) {
      _exit(126);
    }
  }
  if (command.addressSpaceLimit != 0) {
    const rlimit limit{command.addressSpaceLimit, command.addressSpaceLimit};
    if (setrlimit(RLIMIT_AS, &limit) != 0) {
      _exit(126);
    }
  }
  execve(prepared.argv[0], prepared.argv.data(), prepared.environment.data());
  _exit(127);
}

[[noreturn]] void becomeOnStreams(const Prepared& prepared) {
  const Command& command = prepared.command;
  const int input = lifted(command.input);
  const int output = lifted(command.output);
  const int errors = lifted(command.errors);
  place(input, STDIN_FILENO);
  place(output, STDOUT_FILENO);
  place(errors, STDERR_FILENO);
  become(prepared);
}

Ending endingOf(int waitStatus) {
  Ending ending;
  if (WIFEXITED(waitStatus)) {
    ending.exitStatus = WEXITSTATUS(waitStatus);
  } else if (WIFSIGNALED(waitStatus)) {
    ending.signal = WTERMSIG(waitStatus);
  }
  return ending;
}

}  // namespace

std::string Ending::describe() const {
  if (signal != 0) {
    return "killed by signal " + std::to_string(signal) + " (" + strsignal(signal) + ")";
  }
  return "exit status " + std::to_string(exitStatus);
}

Pipe::Pipe() {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    fail("pipe");
  }
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
}

Pipe::~Pipe() {
  closeReadEnd();
  closeWriteEnd();
}

void Pipe::closeReadEnd() {
  if (readEnd_ != kClosed) {
    close(readEnd_);
    readEnd_ = kClosed;
  }
}

void Pipe::closeWriteEnd() {
  if (writeEnd_ != kClosed) {
    close(writeEnd_);
    writeEnd_ = kClosed;
  }
}

void makeNonBlocking(int fd) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) {
    fail("fcntl");
  }
}

// The signal is blocked over the write, and one the write raised is taken
// before it is unblocked.
bool feed(int fd, std::string_view data) {
  sigset_t brokenPipe;
  sigemptyset(&brokenPipe);
  sigaddset(&brokenPipe, SIGPIPE);
  sigset_t saved;
  pthread_sigmask(SIG_BLOCK, &brokenPipe, &saved);
  sigset_t pending;
  sigpending(&pending);
  const bool alreadyPending = sigismember(&pending, SIGPIPE) == 1;
  const bool written = writeAll(fd, data.data(), data.size());
  if (!written && errno == EPIPE && !alreadyPending) {
    const timespec now{0, 0};
    sigtimedwait(&brokenPipe, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &saved, nullptr);
  return written;
}

Child::Child(const Command& command) {
  const Prepared prepared(command);
  pid_ = fork();
  if (pid_ < 0) {
    fail("fork");
  }
  if (pid_ == 0) {
    becomeOnStreams(prepared);
  }
}

Child::~Child() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

Child::Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

Ending Child::wait(rusage* usage) {
  if (pid_ <= 0) {
    throw std::logic_error("waiting for a child that was never started or already waited for");
  }
  int status = 0;
  while (wait4(pid_, &status, 0, usage) < 0) {
    if (errno != EINTR) {
      fail("wait4");
    }
  }
  pid_ = -1;
  return endingOf(status);
}

std::optional<Ending> Child::poll() {
  if (pid_ <= 0) {
    throw std::logic_error("polling a child that was never started or already waited for");
  }
  int status = 0;
  const pid_t ended = waitpid(pid_, &status, WNOHANG);
  if (ended < 0 && errno != EINTR) {
    fail("waitpid");
  }
  if (ended != pid_) {
    return std::nullopt;
  }
  pid_ = -1;
  return endingOf(status);
}

Captured runFromFile(const Command& command, const std::string& inputPath) {
  const int input = open(inputPath.c_str(), O_RDONLY | O_CLOEXEC);
  if (input < 0) {
    fail("open " + inputPath);
  }
  Pipe output;
  Command placed = command;
  placed.input = input;
  placed.output = output.writeEnd();
  Child child(placed);
  close(input);
  output.closeWriteEnd();
  Captured captured;
  char chunk[4096];
  for (;;) {
    const ssize_t count = read(output.readEnd(), chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      break;
    }
    captured.output.append(chunk, static_cast<std::size_t>(count));
  }
  captured.ending = child.wait();
  return captured;
}

Session Session::onPipes(const Command& command, Clock::duration stepLimit) {
  Pipe input;
  Pipe output;
  Command placed = command;
  placed.input = input.readEnd();
  placed.output = output.writeEnd();
  Child child(placed);
  // The session owns the two ends it keeps; the Pipes close the others.
  const int answers = fcntl(input.writeEnd(), F_DUPFD_CLOEXEC, 3);
  const int shown = fcntl(output.readEnd(), F_DUPFD_CLOEXEC, 3);
  if (answers < 0 || shown < 0) {
    fail("fcntl");
  }
  return Session(std::move(child), answers, shown, false, stepLimit);
}

Session Session::onTerminal(const Command& command, TerminalModes modes,
                            Clock::duration stepLimit) {
  const Prepared prepared(command);
  int terminal = kClosed;
  Child child;
  child.pid_ = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child.pid_ < 0) {
    fail("forkpty");
  }
  if (child.pid_ == 0) {
    setModes(modes);
    become(prepared);
  }
  fcntl(terminal, F_SETFD, FD_CLOEXEC);
  return Session(std::move(child), terminal, terminal, true, stepLimit);
}

Session::Session(Child child, int input, int output, bool terminal, Clock::duration stepLimit)
    : child_(std::move(child)),
      input_(input),
      output_(output),
      terminal_(terminal),
      stepLimit_(stepLimit) {}

Session::Session(Session&& other) noexcept
    : child_(std::move(other.child_)),
      input_(std::exchange(other.input_, kClosed)),
      output_(std::exchange(other.output_, kClosed)),
      terminal_(other.terminal_),
      stepLimit_(other.stepLimit_),
      shown_(std::move(other.shown_)),
      previousMatched_(other.previousMatched_),
      lastMatch_(other.lastMatch_),
      matched_(other.matched_),
      readsAtPress_(other.readsAtPress_) {}

Session::~Session() {
  // A child still running is killed afterwards, by child_'s destructor.
  if (input_ != kClosed && input_ != output_) {
    close(input_);
  }
  if (output_ != kClosed) {
    close(output_);
  }
}

bool Session::waitFor(const std::string& text) {
  const auto deadline = Clock::now() + stepLimit_;
  for (;;) {
    const auto found = shown_.find(text, matched_);
    if (found != std::string::npos) {
      previousMatched_ = matched_;
      lastMatch_ = found;
      matched_ = found + text.size();
      return true;
    }
    if (!readSome(deadline)) {
      return false;
    }
  }
}

namespace {

// True while `pid` is blocked in read() on its standard input. The kernel
// shows the system call a sleeping process is in as its number and
// arguments, the first of which is the descriptor.
bool blockedReadingInput(pid_t pid) {
#ifdef __linux__
  std::ifstream file("/proc/" + std::to_string(pid) + "/syscall");
  long number = -1;
  std::string descriptor;
  file >> number >> descriptor;
#ifdef VELMORA_HOST_SYS_READ
  // A child started through the emulator is in the host's read().
  const bool reading = number == SYS_read || number == VELMORA_HOST_SYS_READ;
#else
  const bool reading = number == SYS_read;
#endif
  return file && reading && descriptor == "0x0";
#else
  (void)pid;
  return false;
#endif
}

// How many read() calls `pid` has finished: a read it is blocked in is not
// counted until it returns.
long finishedReads(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/io");
  for (std::string field; file >> field;) {
    long value = 0;
    file >> value;
    if (field == "syscr:") {
      return value;
    }
  }
  return -1;
}

}  // namespace

bool Session::waitUntilReading() {
  const auto deadline = Clock::now() + stepLimit_;
  // Just after a key is typed the child is still shown in the read that
  // the key ends; only a read after that one is waiting for more. A read
  // that takes what is already there can also be caught asleep for an
  // instant (on the terminal's lock, say), so the wait must last: the same
  // read, still blocked, a few milliseconds later.
  long waitingRead = -1;
  for (;;) {
    const long reads = finishedReads(child_.pid());
    const bool waiting = blockedReadingInput(child_.pid()) && reads > readsAtPress_;
    if (waiting && reads == waitingRead) {
      return true;
    }
    waitingRead = waiting ? reads : -1;
    if (Clock::now() >= deadline) {
      return false;
    }
    // Output the child is writing must be taken, or it would block writing.
    readSome(std::min(deadline, Clock::now() + std::chrono::milliseconds(5)));
  }
}

bool Session::press(const std::string& keys) {
  readsAtPress_ = finishedReads(child_.pid());
  return input_ != kClosed && feed(input_, keys);
}

bool Session::endInput() {
  if (terminal_) {
    termios modes{};
    const char endOfFile =
        tcgetattr(input_, &modes) == 0 ? static_cast<char>(modes.c_cc[VEOF]) : '\x04';
    return press(std::string(1, endOfFile));
  }
  if (input_ == kClosed) {
    return false;
  }
  close(input_);
  input_ = kClosed;
  return true;
}

std::optional<Ending> Session::finish() {
  const auto deadline = Clock::now() + stepLimit_;
  for (;;) {
    if (const auto ending = child_.poll()) {
      // What it wrote before it ended may still wait in the pipe or terminal.
      while (readSome(Clock::now() + std::chrono::milliseconds(100))) {
      }
      return ending;
    }
    if (Clock::now() >= deadline) {
      return std::nullopt;
    }
    // Once the output is at its end, only the pause remains.
    if (!readSome(std::min(deadline, Clock::now() + std::chrono::milliseconds(10)))) {
      ::poll(nullptr, 0, 10);
    }
  }
}

std::string Session::betweenMatches() const {
  return shown_.substr(previousMatched_, lastMatch_ - previousMatched_);
}

bool Session::readSome(Clock::time_point deadline) {
  const auto left =
      std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  pollfd ready{output_, POLLIN, 0};
  if (left <= 0 || ::poll(&ready, 1, static_cast<int>(left)) <= 0) {
    return false;
  }
  char chunk[64 * 1024];
  const ssize_t count = read(output_, chunk, sizeof chunk);
  if (count <= 0) {
    return false;  // the end of a pipe, or EIO once the terminal is closed
  }
  shown_.append(chunk, static_cast<std::size_t>(count));
  return true;
}

}  // namespace launcher
