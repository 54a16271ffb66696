// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// An unnamed temporary file to feed a child or collect what it writes. Its
// read/write position is shared with the child that inherits it, so after
// the child ends it tells how far the child read.
#pragma once

#include <cstddef>
#include <string>

namespace hardening {

class TempFile {
 public:
  explicit TempFile(const std::string& contents = "");
  ~TempFile();
  TempFile(const TempFile&) = delete;
  TempFile& operator=(const TempFile&) = delete;

  int fd() const { return fd_; }
  std::size_t size() const;
  std::size_t position() const;
  std::string contents() const;

 private:
  int fd_ = -1;
};

}  // namespace hardening
