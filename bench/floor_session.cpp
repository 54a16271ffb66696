// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The floor for a scripted session: reads the whole session from standard
// input, as velmora does, and writes the output velmora recorded for it, line
// by line, through one 64 KiB-buffered stream. Usage: floor_session RECORDED
#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <string_view>

#include "fd_output.h"
#include "recorded_output.h"

namespace {

void drainStandardInput() {
  char chunk[64 * 1024];
  while (read(STDIN_FILENO, chunk, sizeof chunk) > 0) {
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: floor_session RECORDED_OUTPUT\n", stderr);
    return 2;
  }
  const std::string_view recorded = mapRecordedOutput(argv[1]);
  drainStandardInput();
  FdOutput buffer(STDOUT_FILENO);
  std::ostream out(&buffer);
  std::string_view rest = recorded;
  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
    out.write(rest.data(), static_cast<std::streamsize>(length));
    rest.remove_prefix(length);
  }
  out.flush();
  return out ? 0 : 2;
}
