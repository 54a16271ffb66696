// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "temp_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace hardening {
namespace {

// Backs a test stream with a file that has no name: the constructor creates, unlinks, fills and
// rewinds it, and the queries then work on that one descriptor until the destructor closes it.
// Failed creation, writing or fstat throws with the errno text.
[[noreturn]] void fail(const char* what) {
  throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

TempFile::TempFile(const std::string& contents) {
  const char* dir = std::getenv("TMPDIR");
  std::string name = std::string(dir != nullptr && *dir != '\0' ? dir : "/tmp") + "/velmoraXXXXXX";
  // Closed on exec: only a child handed the descriptor may hold it.
  fd_ = mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) {
    fail("mkostemp");
  }
  // With the name gone, the storage lasts only until the last descriptor on it closes.
  unlink(name.c_str());
  for (std::size_t done = 0; done < contents.size();) {
    const ssize_t n = write(fd_, contents.data() + done, contents.size() - done);
    if (n < 0) {
      fail("write");
    }
    done += static_cast<std::size_t>(n);
  }
  // Writing left the offset at the end; a child handed the descriptor must start at byte 0.
  lseek(fd_, 0, SEEK_SET);
}

TempFile::~TempFile() {
  close(fd_);
}

std::size_t TempFile::size() const {
  struct stat status {};
  if (fstat(fd_, &status) != 0) {
    fail("fstat");
  }
  return static_cast<std::size_t>(status.st_size);
}

std::size_t TempFile::position() const {
  return static_cast<std::size_t>(lseek(fd_, 0, SEEK_CUR));
}

std::string TempFile::contents() const {
  std::string text(size(), '\0');
  // pread leaves the shared offset alone, so position() still tells how far the child got.
  const ssize_t n = pread(fd_, text.data(), text.size(), 0);
  text.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
  return text;
}

}  // namespace hardening
