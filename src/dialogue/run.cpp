// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue/run.h"

#include "dialogue/main_loop.h"
#include "dialogue/score.h"
#include "exercises/marks.h"
#include "io/session.h"

namespace {

// Hands each mark to the console's score, under --punteggio, and then to
// the caller's listener.
class SessionMarks : public MarkListener {
 public:
  explicit SessionMarks(const RunOptions& options) : options_(options) {}

  void marked(const Mark& mark) override {
    if (options_.score) {
      score_.marked(mark);
    }
    if (options_.listener != nullptr) {
      options_.listener->marked(mark);
    }
  }

  // The dialogue is over, by the quit entry or at the end of input.
  void sessionEnded() const {
    if (options_.score) {
      score_.printSummary();
    }
  }

 private:
  const RunOptions& options_;
  ConsoleScore score_;
};

}  // namespace

int run(std::istream& in, std::ostream& out, std::ostream& err, RunOptions options) {
  SessionMarks sessionMarks(options);
  return runOnConsole(
      in, out, err,
      [&sessionMarks] {
        const marks::Binding listening(sessionMarks);
        mainLoop();
        return kStatusOk;
      },
      options.generator, [&sessionMarks] { sessionMarks.sessionEnded(); });
}
