// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/session.h"

#include <exception>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "io/console.h"
#include "io/stream_errors.h"

namespace {

// How a session ended: its status and, for a failure, what failed and why.
struct Ending {
  int status = kStatusOk;
  std::string_view failed;
  std::string reason;
};

Ending failure(std::string_view what, std::string_view reason) {
  return {kStatusFailed, what, std::string(reason)};
}

Ending endingOf(const std::function<int()>& body, const std::function<void()>& atEnd) {
  int status = kStatusOk;
  try {
    status = body();
  } catch (const InputEnded&) {
    status = kStatusInputEnded;
  }
  if (atEnd) {
    atEnd();
  }
  console::out().flush();
  return {status, {}, {}};
}

// Every failure of the session, binding its streams included, becomes its
// ending here.
Ending guardedEndingOf(std::istream& in, std::ostream& out, generator::Generator& generator,
                       const std::function<int()>& body, const std::function<void()>& atEnd) {
  try {
    const console::Binding binding(in, out, generator);
    return endingOf(body, atEnd);
  } catch (const WriteFailed& error) {
    return failure(kWriteFailure, error.reason);
  } catch (const std::ios::failure& error) {
    return failure(kWriteFailure, error.what());
  } catch (const ReadFailed& error) {
    // What was written before the failed read still reaches the user.
    try {
      out.flush();
    } catch (...) {
    }
    return failure(kReadFailure, error.reason);
  } catch (const std::exception& error) {
    // The reader turns every input exception into ReadFailed, so this is
    // the output's stream buffer throwing, which the stream passes on as is.
    return failure(kWriteFailure, error.what());
  }
}

}  // namespace

int runOnConsole(std::istream& in, std::ostream& out, std::ostream& err,
                 const std::function<int()>& body, generator::Generator generator,
                 const std::function<void()>& atEnd) {
  const Ending ending = guardedEndingOf(in, out, generator, body, atEnd);
  if (!ending.failed.empty()) {
    reportFailure(err, ending.failed, ending.reason);
  }
  return ending.status;
}
