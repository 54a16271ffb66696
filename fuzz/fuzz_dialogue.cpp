// libFuzzer target: the fuzzer's bytes are the keyboard, from the welcome
// line through every menu, screen and exercise; the output is discarded.
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "dialogue/run.h"

namespace {

// Accepts and forgets everything written to it.
class DiscardBuffer : public std::streambuf {
 protected:
  int_type overflow(int_type c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream keyboard(std::string(reinterpret_cast<const char*>(data), size));
  DiscardBuffer discard;
  std::ostream screen(&discard);
  run(keyboard, screen);
  return 0;
}
