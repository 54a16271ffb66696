// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "web/keyboard_buffer.h"

#include <emscripten.h>

#include <cstddef>

// Resolves with up to `capacity` bytes of typed input; 0 means end of input
// (Ctrl-D at an empty line), as read() on a terminal.
EM_ASYNC_JS(int, velmora_read_keyboard, (char* buffer, int capacity), {
  const bytes = await Module.velmoraPage.read(capacity);
  HEAPU8.set(bytes, buffer);
  return bytes.length;
});

KeyboardBuffer::int_type KeyboardBuffer::underflow() {
  if (gptr() < egptr()) {
    return traits_type::to_int_type(*gptr());
  }
  const int count = velmora_read_keyboard(buffer_.data(), static_cast<int>(buffer_.size()));
  if (count <= 0) {
    return traits_type::eof();
  }
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(*gptr());
}
