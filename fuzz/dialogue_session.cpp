// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "dialogue_session.h"

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
#include <vector>

#include "answer_tokens.h"
#include "command_line.h"
#include "number/random_generator.h"

namespace {

constexpr std::time_t kPinnedTime = 1000;

bool clockWasRead = false;

std::time_t pinnedClock() {
  clockWasRead = true;
  return kPinnedTime;
}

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
  // What the program has written so far, reached the screen or not yet.
  std::size_t shown() const { return written_.size() + leftInBuffer(); }
  std::string shownText() const { return written_ + std::string(pbase(), pptr()); }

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
    if (pptr() == pbase()) {
      return true;
    }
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

// Hands out the keys one at a time and keeps none waiting, so the dialogue
// flushes its output before every character it reads, and notes how much
// output was on the screen whenever the dialogue looks at a key. Answer
// tokens in the typed bytes are replaced when the dialogue reaches them, by
// the answer they name to the question then on the screen.
class KeyboardBuffer : public std::streambuf {
 public:
  KeyboardBuffer(const Keyboard& keyboard, const ScreenBuffer& screen)
      : keyboard_(keyboard), screen_(screen) {}

  std::size_t consumed() const { return next_; }
  std::string& keys() { return keys_; }
  std::vector<Peek>& peeks() { return peeks_; }

 protected:
  int_type underflow() override { return look(next_); }

  int_type uflow() override {
    const int_type c = look(next_);
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
      ++next_;
    }
    return c;
  }

 private:
  int_type look(std::size_t at) {
    if (keyboard_.throwAt && at >= *keyboard_.throwAt) {
      throw std::system_error(EIO, std::generic_category());
    }
    const Peek peek{screen_.shown(), at};
    if (peeks_.empty() || peeks_.back() != peek) {
      peeks_.push_back(peek);
    }
    while (keys_.size() <= at && typedRead_ < keyboard_.typed.size()) {
      typeNext();
    }
    if (at >= keys_.size()) {
      return traits_type::eof();
    }
    return traits_type::to_int_type(keys_[at]);
  }

  // Types the next typed byte, or the answer the next token names.
  void typeNext() {
    const std::string_view typed = keyboard_.typed.substr(typedRead_);
    if (!keyboard_.tokens || typed.size() < 2 || typed[0] != '@' || !isAnswerToken(typed[1])) {
      keys_ += typed[0];
      ++typedRead_;
      return;
    }
    const char letter = typed[1];
    const bool parameterized = takesParameter(letter) && typed.size() > 2;
    const auto parameter = static_cast<unsigned char>(parameterized ? typed[2] : 0);
    typedRead_ += parameterized ? 3 : 2;
    const std::string output = screen_.shownText();
    const Transcript transcript{output, keys_, peeks_};
    if (const auto question = questionEndingAt(transcript, output.size())) {
      keys_ += answerFor(letter, parameter, *question);
    }
  }

  const Keyboard& keyboard_;
  const ScreenBuffer& screen_;
  std::size_t typedRead_ = 0;
  std::size_t next_ = 0;
  std::string keys_;
  std::vector<Peek> peeks_;
};

}  // namespace

Session runSession(const Keyboard& keyboard, const Mode& mode, const Screen& screen) {
  clockWasRead = false;
  ScreenBuffer display(screen);
  KeyboardBuffer keys(keyboard, display);
  std::istream in(&keys);
  std::ostream out(&display);
  Session session;
  std::ostringstream errors;
  const std::vector<std::string> arguments = argumentsOf(mode);
  std::vector<const char*> argv{"velmora"};
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
  }
  session.status =
      velmoraMain(static_cast<int>(argv.size()), argv.data(), in, out, errors, false, pinnedClock);
  session.clockRead = clockWasRead;
  session.errors = errors.str();
  session.output = std::move(display.written());
  session.consumed = keys.consumed();
  session.keys = std::move(keys.keys());
  session.peeks = std::move(keys.peeks());
  session.wroteAfterFailure = display.wroteAfterFailure();
  session.leftInBuffer = display.leftInBuffer();
  return session;
}
