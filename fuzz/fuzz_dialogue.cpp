// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// libFuzzer target: the fuzzer's first bytes may choose the command line
// (command_line_mode.h), and the rest are the keyboard, from the welcome
// line through every menu, screen and exercise. Each input is run plainly,
// again on a buffered screen, then with a screen that fails part way and
// with a keyboard that throws part way; every run must keep the properties
// below, or the target aborts with the broken one.
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "command_line_mode.h"
#include "dialogue_session.h"
#include "drawn_questions.h"
#include "echo_checks.h"
#include "output_properties.h"
#include "score_checks.h"
#include "sheet_checks.h"

namespace {

constexpr std::string_view kWriteError = "velmora: errore di scrittura sull'output standard: ";
constexpr std::string_view kReadError = "velmora: errore di lettura dall'input standard: ";
constexpr std::string_view kRefusal = "velmora: ";
constexpr int kMaxSheetSize = 100;
// Small, so that output reaches a buffered screen many times per dialogue.
constexpr std::size_t kScreenBufferSize = 64;

void expect(bool holds, std::string_view property) {
  if (!holds) {
    std::fprintf(stderr, "\nPROPERTY BROKEN: %.*s\n", static_cast<int>(property.size()),
                 property.data());
    std::abort();
  }
}

// Two bytes of the input from `offset`, as a number (missing bytes count as 0).
std::size_t numberAt(std::string_view typed, std::size_t offset) {
  std::size_t value = 0;
  for (std::size_t i = offset + 2; i-- > offset;) {
    value = value * 256 + (i < typed.size() ? static_cast<unsigned char>(typed[i]) : 0u);
  }
  return value;
}

bool isOneErrorLine(const std::string& errors, std::string_view start) {
  return errors.starts_with(start) && errors.find('\n') == errors.size() - 1;
}

void expectNo(const std::optional<std::string>& violation) {
  if (violation) {
    expect(false, *violation);
  }
}

void checkEnding(const Session& session) {
  expect(session.status == 0 || session.status == 1, "the status is 0 or 1");
  expect(session.status == 0 || session.consumed == session.keys.size(),
         "the status is 1 only when the whole input was read");
  expect(session.errors.empty(), "nothing goes to standard error");
  expect(!session.wroteAfterFailure, "no write fails");
}

// The dialogue's output judged by the model, with the options it ran with
// but --echo.
void checkDialogue(const Session& session, const Mode& mode) {
  const Transcript transcript{session.output, session.keys, session.peeks};
  expectNo(firstOutputViolation(transcript));
  if (mode.seed) {
    expect(!session.clockRead, "under --seed the clock is never read");
    expectNo(firstDrawViolation(transcript, *mode.seed));
  }
}

// A worksheet is written whole from the seed: nothing is read, the clock
// is left alone, and a K outside 1 to 100, or --punteggio, is refused before
// anything is written.
void checkSheet(const Session& session, const Mode& mode) {
  expect(!session.clockRead, "under --scheda --seed the clock is never read");
  expect(session.consumed == 0 && session.peeks.empty(), "a sheet reads no key");
  expect(!session.wroteAfterFailure, "no write fails");
  if (*mode.sheet < 1 || *mode.sheet > kMaxSheetSize || mode.score) {
    expect(session.status == 2,
           "a sheet of K outside 1 to 100, or with --punteggio, ends with status 2");
    expect(session.output.empty(), "a refused sheet writes nothing to standard output");
    expect(isOneErrorLine(session.errors, kRefusal), "a refused sheet says why in one line");
    return;
  }
  expect(session.status == 0, "a sheet ends with status 0");
  expect(session.errors.empty(), "a sheet writes nothing to standard error");
  expectNo(firstSheetViolation(session.output, *mode.sheet, *mode.seed));
}

// The same keys, with every answer token already typed, in `mode`.
Session rerun(const Session& session, const Mode& mode) {
  Keyboard keys{session.keys, std::nullopt};
  keys.tokens = false;
  const Session again = runSession(keys, mode);
  checkEnding(again);
  return again;
}

// --echo is judged against the run without it, and --punteggio against the
// run without it; everything else on the run with neither.
void checkPlainSession(const Session& session, const Mode& mode) {
  if (mode.sheet) {
    checkSheet(session, mode);
    return;
  }
  checkEnding(session);
  if (mode.echo) {
    Mode unechoedMode = mode;
    unechoedMode.echo = false;
    const Session unechoed = rerun(session, unechoedMode);
    expectNo(firstEchoViolation(session, unechoed));
    checkPlainSession(unechoed, unechoedMode);
    return;
  }
  if (mode.score) {
    Mode unscoredMode = mode;
    unscoredMode.score = false;
    const Session unscored = rerun(session, unscoredMode);
    // The model's verdicts first: the score is checked against them.
    checkPlainSession(unscored, unscoredMode);
    expectNo(firstScoreViolation(session, unscored));
    return;
  }
  checkDialogue(session, mode);
}

Screen bufferedScreen() {
  Screen screen;
  screen.bufferSize = kScreenBufferSize;
  return screen;
}

// Run again on a buffered screen, the same input gives the same session.
void checkRepeatedSession(const ModedInput& input, const Session& plain) {
  const Session again = runSession({input.typed, std::nullopt}, input.mode, bufferedScreen());
  expect(again.leftInBuffer == 0, "everything written is flushed by the end");
  expect(again == plain, "the same input gives the same session");
}

// The screen fails after a number of bytes that the input's first bytes
// choose; the next bytes choose how it fails and whether it buffers.
void checkFailingScreen(std::string_view typed, const ModedInput& input, const Session& plain) {
  if (plain.output.empty()) {
    return;  // a refused sheet: nothing is written that could fail
  }
  const std::size_t how = numberAt(typed, 2);
  Screen screen = how / 2 % 2 == 0 ? Screen{} : bufferedScreen();
  screen.failAt = numberAt(typed, 0) % plain.output.size();
  screen.failure = how % 2 == 0 ? Screen::Failure::kShortWrite : Screen::Failure::kThrow;
  const Session failed = runSession({input.typed, std::nullopt}, input.mode, screen);
  expect(failed.status == 2, "a failing write ends the dialogue with status 2");
  expect(!failed.wroteAfterFailure && failed.leftInBuffer == 0,
         "nothing is written after a failing write");
  expect(plain.output.starts_with(failed.output) && failed.output.size() <= *screen.failAt,
         "a failing screen holds the start of the plain output");
  expect(screen.failure == Screen::Failure::kThrow || failed.output.size() == *screen.failAt,
         "a short write keeps the bytes it took");
  expect(isOneErrorLine(failed.errors, kWriteError), "a failing write is reported in one line");
}

// The keyboard throws at an offset that the input's next bytes choose.
void checkThrowingKeyboard(std::string_view typed, const ModedInput& input, const Session& plain) {
  const std::size_t throwAt = numberAt(typed, 4) % (plain.keys.size() + 1);
  const Session failed = runSession({input.typed, throwAt}, input.mode, bufferedScreen());
  // The plain run looked at every key up to the last one it peeked at (the
  // end of input included). Not always the one at `consumed`: under --echo
  // whole lines are taken at once, and a dialogue that quits at the end of
  // one never looks past it.
  const bool reachesThrow = !plain.peeks.empty() && throwAt <= plain.peeks.back().key;
  if (!reachesThrow) {
    expect(failed == plain, "a keyboard that throws past the last read changes nothing");
    return;
  }
  expect(failed.status == 2, "a failing read ends the dialogue with status 2");
  expect(plain.output.starts_with(failed.output) && failed.leftInBuffer == 0,
         "what was written before a failing read is flushed");
  expect(isOneErrorLine(failed.errors, kReadError), "a failing read is reported in one line");
}

}  // namespace

// A session writes up to a few hundred kilobytes, four times per input. glibc
// would map each such buffer afresh and give it back at once, and the page
// faults took a tenth of the time; kept, the memory is reused.
extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const ModedInput input = modeAt(typed);
  const Session plain = runSession({input.typed, std::nullopt}, input.mode);
  checkPlainSession(plain, input.mode);
  checkRepeatedSession(input, plain);
  checkFailingScreen(typed, input, plain);
  checkThrowingKeyboard(typed, input, plain);
  return 0;
}
