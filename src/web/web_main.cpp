// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Velmora in the browser: the same dialogue as the console program, on the
// page's terminal instead of file descriptors 0 and 1, with the options the
// page passes as arguments (?seed=N in its address gives --seed=N). The
// page learns of each marked exercise from the same seam the console's
// --punteggio listens to, for its score and the report to an LMS.
#include <emscripten.h>

#include <iostream>

#include "command_line.h"
#include "exercises/marks.h"
#include "web/keyboard_buffer.h"
#include "web/terminal_buffer.h"

// Tells the page the dialogue is over and with which status, the one the
// console program would exit with.
EM_JS(void, velmora_finished, (int status), { Module.velmoraPage.finished(status); });

// Tells the page of one marked exercise; `kind` is ExerciseKind's number, and
// the overflow texts are null when no reply was asked.
// clang-format off
EM_JS(void, velmora_marked,
      (int kind, int width, const char* question, const char* answer, const char* expected,
       const char* overflowTyped, const char* overflowExpected, int success), {
  const text = (pointer) => (pointer ? UTF8ToString(pointer) : null);
  Module.velmoraPage.marked({
    kind, width,
    question: text(question), answer: text(answer), expected: text(expected),
    overflowReply: text(overflowTyped), expectedOverflow: text(overflowExpected),
    success: success !== 0,
  });
});
// clang-format on

namespace {

class PageMarks final : public MarkListener {
 public:
  void marked(const Mark& mark) override {
    const char* typed = mark.overflow ? mark.overflow->typed.c_str() : nullptr;
    const char* expected = mark.overflow ? mark.overflow->expected.c_str() : nullptr;
    velmora_marked(static_cast<int>(mark.kind), mark.width, mark.question.c_str(),
                   mark.answer.c_str(), mark.expected.c_str(), typed, expected,
                   mark.success ? 1 : 0);
  }
};

}  // namespace

int main(int argc, char** argv) {
  KeyboardBuffer keyboard;
  TerminalBuffer terminal;
  std::istream in(&keyboard);
  std::ostream out(&terminal);
  PageMarks marks;
  // The page closes the session itself when the input ends.
  const int status = velmoraMain(argc, argv, in, out, std::cerr, false, nullptr, &marks);
  velmora_finished(status);
  return status;
}
