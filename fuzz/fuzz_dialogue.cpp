// libFuzzer target: the fuzzer's bytes are the keyboard, from the welcome
// line through every menu, screen and exercise. Each input is run plainly
// (twice), then with a screen that fails part way and with a keyboard that
// throws part way; every run must keep the properties below, or the target
// aborts with the broken one.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dialogue_session.h"
#include "output_properties.h"

namespace {

constexpr std::string_view kWriteError = "velmora: errore di scrittura sull'output standard: ";
constexpr std::string_view kReadError = "velmora: errore di lettura dall'input standard: ";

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

void checkPlainSession(std::string_view typed, const Session& session) {
  expect(session.status == 0 || session.status == 1, "the status is 0 or 1");
  expect(session.status == 0 || session.consumed == typed.size(),
         "the status is 1 only when the whole input was read");
  expect(session.errors.empty(), "nothing goes to standard error");
  expect(!session.wroteAfterFailure, "no write fails");
  if (const auto violation = firstOutputViolation(session.output)) {
    expect(false, *violation);
  }
}

// The screen fails after a number of bytes that the input's first bytes choose.
void checkFailingScreen(std::string_view typed, const Session& plain) {
  Screen screen;
  screen.failAt = numberAt(typed, 0) % plain.output.size();
  screen.failure =
      numberAt(typed, 2) % 2 == 0 ? Screen::Failure::kShortWrite : Screen::Failure::kThrow;
  const Session failed = runSession({typed, std::nullopt}, screen);
  expect(failed.status == 2, "a failing write ends the dialogue with status 2");
  expect(!failed.wroteAfterFailure, "nothing is written after a failing write");
  expect(plain.output.starts_with(failed.output) && failed.output.size() <= *screen.failAt,
         "a failing screen holds the start of the plain output");
  expect(screen.failure == Screen::Failure::kThrow || failed.output.size() == *screen.failAt,
         "a short write keeps the bytes it took");
  expect(isOneErrorLine(failed.errors, kWriteError), "a failing write is reported in one line");
}

// The keyboard throws at an offset that the input's next bytes choose.
void checkThrowingKeyboard(std::string_view typed, const Session& plain) {
  const std::size_t throwAt = numberAt(typed, 4) % (typed.size() + 1);
  const Session failed = runSession({typed, throwAt});
  // The plain run looked at the byte at `consumed` (or met the end there).
  const bool reachesThrow = plain.status == 1 || throwAt <= plain.consumed;
  if (!reachesThrow) {
    expect(failed == plain, "a keyboard that throws past the last read changes nothing");
    return;
  }
  expect(failed.status == 2, "a failing read ends the dialogue with status 2");
  expect(plain.output.starts_with(failed.output),
         "a failing keyboard leaves the start of the plain output");
  expect(isOneErrorLine(failed.errors, kReadError), "a failing read is reported in one line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view typed(reinterpret_cast<const char*>(data), size);
  const Session plain = runSession({typed, std::nullopt});
  checkPlainSession(typed, plain);
  expect(runSession({typed, std::nullopt}) == plain, "the same input gives the same session");
  checkFailingScreen(typed, plain);
  checkThrowingKeyboard(typed, plain);
  return 0;
}
