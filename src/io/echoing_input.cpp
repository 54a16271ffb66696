// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/echoing_input.h"

#include <exception>
#include <ostream>

#include "io/stream_errors.h"

EchoingInput::int_type EchoingInput::underflow() {
  line_.clear();
  for (int_type c = source_.sbumpc(); !traits_type::eq_int_type(c, traits_type::eof());
       c = source_.sbumpc()) {
    line_ += traits_type::to_char_type(c);
    if (c == '\n') {
      break;
    }
  }
  if (line_.empty()) {
    return traits_type::eof();
  }
  echo();
  setg(line_.data(), line_.data(), line_.data() + line_.size());
  return traits_type::to_int_type(line_.front());
}

void EchoingInput::echo() {
  // A failed echo is a failed write, whatever the stream or its buffer
  // throws: the reader would otherwise take it for a failed read.
  try {
    echo_ << line_;
    if (line_.back() != '\n') {
      echo_ << '\n';
    }
  } catch (const std::exception& failure) {
    throw WriteFailed{failure.what()};
  }
}

std::streamsize EchoingInput::showmanyc() {
  return source_.in_avail();
}
