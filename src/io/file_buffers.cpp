// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/file_buffers.h"

#include <cerrno>

#include "io/stream_errors.h"
#include "io/system_io.h"

FileInputBuffer::int_type FileInputBuffer::underflow() {
  if (ended_) {
    return traits_type::eof();
  }
  const long count = readSome(fd_, buffer_.data(), buffer_.size());
  // errno is read at once for the reason, before another library call can change it.
  if (count < 0) {
    throw ReadFailed{systemReason(errno)};
  }
  if (count == 0) {
    ended_ = true;
    return traits_type::eof();
  }
  setg(buffer_.data(), buffer_.data(), buffer_.data() + count);
  return traits_type::to_int_type(buffer_[0]);
}

FileOutputBuffer::FileOutputBuffer(int fd) : fd_(fd) {
  // The put area spans the whole array, so overflow() is called only once all 65536 bytes are
  // taken.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c) {
  if (!writeOut()) {
    return traits_type::eof();
  }
  // writeOut() has just emptied the put area, so the character that found no room now fits; an eof
  // argument carries none and asks only for the flush.
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

int FileOutputBuffer::sync() {
  return writeOut() ? 0 : -1;
}

bool FileOutputBuffer::writeOut() {
  const auto size = static_cast<std::size_t>(pptr() - pbase());
  // Emptied before the failure check, so that after a failure overflow() and sync() drop the
  // waiting bytes.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  if (failed_) {
    return false;
  }
  if (size > 0 && !writeAll(fd_, buffer_.data(), size)) {
    failed_ = true;
    throw WriteFailed{systemReason(errno)};
  }
  return true;
}
