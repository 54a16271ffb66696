// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "web/terminal_buffer.h"

#include <emscripten.h>

// slice() copies the bytes out of the program's memory, so the page's copy survives the buffer
// being filled again.
EM_JS(void, velmora_write_terminal, (const char* bytes, int count),
      { Module.velmoraPage.write(HEAPU8.slice(bytes, bytes + count)); });

TerminalBuffer::TerminalBuffer() {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

TerminalBuffer::int_type TerminalBuffer::overflow(int_type c) {
  handOver();
  // Handing over first empties the buffer, so c has room. With eof there is no character to store,
  // and not_eof() turns it into a value that does not read as failure.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int TerminalBuffer::sync() {
  handOver();
  return 0;
}

void TerminalBuffer::handOver() {
  if (pptr() > pbase()) {
    velmora_write_terminal(pbase(), static_cast<int>(pptr() - pbase()));
  }
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}
