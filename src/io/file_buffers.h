// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Stream buffers over the console program's standard input and output file
// descriptors. Output is kept in a buffer and written out only when it is
// full or flushed (the reader flushes it before any read that may wait), so
// a long session costs a few writes instead of one per line. Both report a
// failed system call with the system's reason instead of ending the stream
// quietly, so that lost output or unreadable input is never taken for a
// normal end.
#pragma once

#include <array>
#include <streambuf>

// Reads from `fd`. End of input is sticky: once read() has returned 0, it is
// never called again, as a terminal's end of file is not repeated.
class FileInputBuffer : public std::streambuf {
 public:
  explicit FileInputBuffer(int fd) : fd_(fd) {}

 protected:
  // Throws ReadFailed when read() fails.
  int_type underflow() override;

 private:
  int fd_;
  bool ended_ = false;
  std::array<char, 64 * 1024> buffer_;
};

// Writes to `fd`. After a failed write it throws WriteFailed once, then
// drops everything else, so nothing is written after a failure.
class FileOutputBuffer : public std::streambuf {
 public:
  explicit FileOutputBuffer(int fd);

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  // Writes out what is buffered; false once writing has failed.
  bool writeOut();

  int fd_;
  bool failed_ = false;
  std::array<char, 64 * 1024> buffer_;
};
