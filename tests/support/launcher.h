// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The one way the tests and the benchmark start a program: with the standard
// streams they choose (a file, a pipe, nothing), on a pseudo-terminal, or, on
// Windows, with a file as input and the output collected. Failures to start
// throw std::runtime_error naming the system call.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/types.h>
#endif

namespace launcher {

// How a child ended: with an exit status, or killed by a signal.
struct Ending {
  int exitStatus = -1;  // -1 when a signal ended it
  int signal = 0;       // 0 when it exited

  bool operator==(const Ending&) const = default;
  // "exit status 2", "killed by signal 13 (Broken pipe)".
  std::string describe() const;
};

// For test messages, as describe() puts it.
inline std::ostream& operator<<(std::ostream& stream, const Ending& ending) {
  return stream << ending.describe();
}

// A standard stream the child starts without.
inline constexpr int kClosed = -1;
// A standard stream the child shares with the launcher.
inline constexpr int kInherited = -2;

struct Command {
  Command() = default;
  explicit Command(std::vector<std::string> arguments) : argv(std::move(arguments)) {}

  std::vector<std::string> argv;         // argv[0] is the program's path
  std::vector<std::string> environment;  // NAME=value, over the launcher's own
#ifndef _WIN32
  // Descriptors the child gets as its standard streams; the launcher's
  // copies are left open, so a test closes what only the child should hold.
  int input = kInherited;
  int output = kInherited;
  int errors = kInherited;
  bool ignoreBrokenPipe = false;  // SIGPIPE ignored instead of its default action
  // O_NONBLOCK on standard input as the child starts, as a shell or an editor
  // may leave it. The flag belongs to the open file, so a pseudo-terminal's
  // output, the same file, turns non-blocking with it.
  bool nonBlockingInput = false;
  std::uint64_t addressSpaceLimit = 0;  // bytes; 0 leaves it unlimited
#endif
};

// What a program wrote to its standard output, and how it ended.
struct Captured {
  std::string output;
  Ending ending;
};

// Runs `command` to its end with the file at `inputPath` as standard input,
// collecting standard output; standard error stays the launcher's.
Captured runFromFile(const Command& command, const std::string& inputPath);

#ifndef _WIN32

// Both ends of a pipe, closed on exec so that only what a Command hands over
// reaches the child.
class Pipe {
 public:
  Pipe();
  ~Pipe();
  Pipe(const Pipe&) = delete;
  Pipe& operator=(const Pipe&) = delete;

  int readEnd() const { return readEnd_; }
  int writeEnd() const { return writeEnd_; }
  void closeReadEnd();
  void closeWriteEnd();

 private:
  int readEnd_ = kClosed;
  int writeEnd_ = kClosed;
};

// Sets O_NONBLOCK on the open file behind `fd`.
void makeNonBlocking(int fd);

// Writes all of `data` to `fd`, the launcher's end of a pipe or terminal a
// child reads; false once the child no longer reads it. A broken pipe raises
// no SIGPIPE here.
bool feed(int fd, std::string_view data);

// A started child. Destroying one that was never waited for kills it.
class Child {
 public:
  explicit Child(const Command& command);
  ~Child();
  Child(Child&& other) noexcept;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  Child& operator=(Child&&) = delete;

  pid_t pid() const { return pid_; }
  // Waits for the end; `usage`, when given, receives what the child used.
  Ending wait(rusage* usage = nullptr);
  // The ending if the child has ended, without waiting.
  std::optional<Ending> poll();

 private:
  friend class Session;
  Child() = default;

  pid_t pid_ = -1;
};

// Modes of the pseudo-terminal a Session starts its child on.
struct TerminalModes {
  bool echo = true;              // typed keys shown back, as a terminal does
  bool outputProcessing = true;  // a line feed shown as CR LF
};

// A child spoken to the way a person or an expect-style script does: type
// an answer, wait until a text is shown, and so on. Waits are bounded by
// `stepLimit`, so a stuck dialogue shows as a false return, never a hang.
class Session {
 public:
  using Clock = std::chrono::steady_clock;
  // Generous on purpose: it tells a stuck dialogue from a slow machine.
  static constexpr Clock::duration kStepLimit = std::chrono::seconds(10);

  // Standard input and output are pipes; standard error is command.errors.
  static Session onPipes(const Command& command, Clock::duration stepLimit = kStepLimit);
  // All three standard streams are one new pseudo-terminal.
  static Session onTerminal(const Command& command, TerminalModes modes = {},
                            Clock::duration stepLimit = kStepLimit);
  ~Session();
  Session(Session&& other) noexcept;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  Session& operator=(Session&&) = delete;

  // Reads until `text` is shown after everything matched so far; false at
  // the end of the output or when the step limit passes.
  bool waitFor(const std::string& text);
  // Reads what is shown until the child blocks reading its standard input,
  // as it does when it waits for a person to type; false when the step
  // limit passes first, or where the system cannot tell (Linux can, from
  // /proc/PID/syscall).
  bool waitUntilReading();
  // Writes the keys as typed; `type` adds the Enter key. False when the
  // child no longer reads them (a broken pipe raises no SIGPIPE here).
  bool press(const std::string& keys);
  bool type(const std::string& line) { return press(line + "\n"); }
  // The end of input: Ctrl-D (the terminal's VEOF) on a pseudo-terminal,
  // closing the pipe otherwise.
  bool endInput();
  // Waits for the child to end by itself, reading what it shows meanwhile;
  // nullopt if it is still running (most likely waiting for input) when the
  // step limit passes.
  std::optional<Ending> finish();

  // Everything shown so far, what came between the two last matches, and
  // what was shown after the last match.
  const std::string& shown() const { return shown_; }
  std::string betweenMatches() const;
  std::string sinceLastMatch() const { return shown_.substr(matched_); }

 private:
  Session(Child child, int input, int output, bool terminal, Clock::duration stepLimit);
  // False at the end of the output or when `deadline` passes.
  bool readSome(Clock::time_point deadline);

  Child child_;
  int input_ = kClosed;   // what the session writes to
  int output_ = kClosed;  // what it reads from; the same as input_ on a terminal
  bool terminal_ = false;
  Clock::duration stepLimit_;
  std::string shown_;
  std::size_t previousMatched_ = 0;
  std::size_t lastMatch_ = 0;
  std::size_t matched_ = 0;
  long readsAtPress_ = -1;  // the child's finished reads when keys were last pressed
};

#endif  // _WIN32

}  // namespace launcher
