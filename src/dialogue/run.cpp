#include "dialogue/run.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>

#include "console/stream_errors.h"
#include "dialogue/main_loop.h"

namespace {

// Points the standard streams, which every screen uses, at the given ones
// for the length of one dialogue. A failed write throws, so the dialogue
// ends at once instead of going on with nowhere to write.
class StandardStreamsRedirect {
 public:
  StandardStreamsRedirect(std::istream& in, std::ostream& out)
      : savedIn_(std::cin.rdbuf(in.rdbuf())), savedOut_(std::cout.rdbuf(out.rdbuf())) {
    std::cin.clear();
    std::cout.clear();
    std::cin.tie(&std::cout);
    std::cout.exceptions(std::ios::badbit);
  }
  ~StandardStreamsRedirect() {
    std::cout.exceptions(std::ios::goodbit);
    std::cin.rdbuf(savedIn_);
    std::cout.rdbuf(savedOut_);
    std::cin.clear();
    std::cout.clear();
  }
  StandardStreamsRedirect(const StandardStreamsRedirect&) = delete;
  StandardStreamsRedirect& operator=(const StandardStreamsRedirect&) = delete;

 private:
  std::streambuf* savedIn_;
  std::streambuf* savedOut_;
};

// How a dialogue ended: its status and, for an error, what failed and why.
struct Ending {
  int status = 0;
  std::string_view failed;
  std::string reason;
};

Ending failure(std::string_view what, std::string_view reason) {
  return {2, what, std::string(reason)};
}

// The dialogue until it ends, with what it wrote flushed.
Ending dialogueEnding() {
  int status = 0;
  try {
    mainLoop();
  } catch (const InputEnded&) {
    status = 1;
  }
  std::cout.flush();
  return {status, {}, {}};
}

Ending guardedDialogueEnding() {
  try {
    return dialogueEnding();
  } catch (const WriteFailed& error) {
    return failure(kWriteFailure, error.reason);
  } catch (const std::ios::failure& error) {
    return failure(kWriteFailure, error.what());
  } catch (const ReadFailed& error) {
    // What was written before the failed read still reaches the user.
    try {
      std::cout.flush();
    } catch (...) {
    }
    return failure(kReadFailure, error.reason);
  } catch (const std::exception& error) {
    // The reader turns every input exception into ReadFailed, so this is
    // the output's stream buffer throwing, which std::cout passes on as is.
    return failure(kWriteFailure, error.what());
  }
}

}  // namespace

int run(std::istream& in, std::ostream& out) {
  Ending ending;
  {
    const StandardStreamsRedirect redirect(in, out);
    ending = guardedDialogueEnding();
  }
  // Only once the redirect is gone: standard error is tied to std::cout,
  // which must not be flushed into a failed output again.
  if (!ending.failed.empty()) {
    reportFailure(std::cerr, ending.failed, ending.reason);
  }
  return ending.status;
}
