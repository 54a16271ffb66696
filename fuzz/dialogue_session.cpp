// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue_session.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <system_error>
#include <vector>

#include "dialogue/run.h"
#include "number/random_generator.h"

namespace {

constexpr std::time_t kPinnedTime = 1000;

std::time_t pinnedClock() {
  return kPinnedTime;
}

// Hands out the typed bytes one line per refill, as a terminal does, so the
// dialogue often finds nothing unread and flushes its output.
class KeyboardBuffer : public std::streambuf {
 public:
  explicit KeyboardBuffer(const Keyboard& keyboard) : keyboard_(keyboard) {
    char* start = const_cast<char*>(keyboard.typed.data());
    setg(start, start, start);
  }

  std::size_t consumed() const { return static_cast<std::size_t>(gptr() - eback()); }

 protected:
  int_type underflow() override {
    const std::size_t at = consumed();
    if (keyboard_.throwAt && at >= *keyboard_.throwAt) {
      throw std::system_error(EIO, std::generic_category());
    }
    if (at >= keyboard_.typed.size()) {
      return traits_type::eof();
    }
    std::size_t end = keyboard_.typed.find('\n', at);
    end = end == std::string_view::npos ? keyboard_.typed.size() : end + 1;
    if (keyboard_.throwAt && end > *keyboard_.throwAt) {
      end = *keyboard_.throwAt;
    }
    setg(eback(), gptr(), eback() + end);
    return traits_type::to_int_type(*gptr());
  }

 private:
  const Keyboard& keyboard_;
};

// Keeps what is written, until the write that would pass the failure point.
// After a failure its buffer is emptied, so whatever is found there at the
// end was written after it.
class ScreenBuffer : public std::streambuf {
 public:
  explicit ScreenBuffer(const Screen& screen) : screen_(screen), buffer_(screen.bufferSize) {
    emptyBuffer();
  }

  std::string& written() { return written_; }
  bool wroteAfterFailure() const { return wroteAfterFailure_; }
  std::size_t leftInBuffer() const { return static_cast<std::size_t>(pptr() - pbase()); }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize count) override {
    if (!buffer_.empty()) {
      return std::streambuf::xsputn(s, count);
    }
    return static_cast<std::streamsize>(deliver(s, static_cast<std::size_t>(count)));
  }

  int_type overflow(int_type c) override {
    if (!drain()) {
      return traits_type::eof();
    }
    if (traits_type::eq_int_type(c, traits_type::eof())) {
      return traits_type::not_eof(c);
    }
    const char ch = traits_type::to_char_type(c);
    if (!buffer_.empty()) {
      return sputc(ch);
    }
    return deliver(&ch, 1) == 1 ? c : traits_type::eof();
  }

  int sync() override { return drain() ? 0 : -1; }

 private:
  void emptyBuffer() { setp(buffer_.data(), buffer_.data() + buffer_.size()); }

  bool drain() {
    const std::string pending(pbase(), pptr());
    emptyBuffer();
    return deliver(pending.data(), pending.size()) == pending.size();
  }

  // Returns how many bytes the screen took.
  std::size_t deliver(const char* s, std::size_t count) {
    if (count == 0) {
      return 0;
    }
    if (failed_) {
      wroteAfterFailure_ = true;
      return 0;
    }
    const std::size_t room =
        screen_.failAt ? *screen_.failAt - std::min(*screen_.failAt, written_.size()) : count;
    if (room >= count) {
      written_.append(s, count);
      return count;
    }
    failed_ = true;
    if (screen_.failure == Screen::Failure::kThrow) {
      throw std::system_error(ENOSPC, std::generic_category());
    }
    written_.append(s, room);
    errno = ENOSPC;
    return room;
  }

  const Screen& screen_;
  std::vector<char> buffer_;
  std::string written_;
  bool failed_ = false;
  bool wroteAfterFailure_ = false;
};

// Sends standard error to a string for the length of one session.

}  // namespace

Session runSession(const Keyboard& keyboard, const Screen& screen) {
  generator::reset();  // also restores the library's clock, so pin it after
  generator::setClock(pinnedClock);
  KeyboardBuffer keys(keyboard);
  ScreenBuffer display(screen);
  std::istream in(&keys);
  std::ostream out(&display);
  Session session;
  std::ostringstream errors;
  session.status = run(in, out, errors);
  session.errors = errors.str();
  session.output = std::move(display.written());
  session.consumed = keys.consumed();
  session.wroteAfterFailure = display.wroteAfterFailure();
  session.leftInBuffer = display.leftInBuffer();
  return session;
}
