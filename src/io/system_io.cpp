// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/system_io.h"

#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace {

// A descriptor that whoever started the program left non-blocking answers
// EAGAIN where a blocking one would wait; the dialogue waits all the same.
bool wouldBlock(long count) {
  return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

enum class Readiness { kReadable, kWritable };

// Waits until `fd` is ready. An error or a hang-up also ends the wait: the
// next read or write then reports it.
bool awaitReady([[maybe_unused]] int fd, [[maybe_unused]] Readiness readiness) {
#ifdef _WIN32
  return false;  // the C runtime's descriptors never answer EAGAIN
#else
  const short events = readiness == Readiness::kReadable ? POLLIN : POLLOUT;
  pollfd ready{fd, events, 0};
  int count;
  do {
    count = poll(&ready, 1, -1);
  } while (count < 0 && errno == EINTR);
  return count > 0;
#endif
}

long readOnce(int fd, char* buffer, std::size_t size) {
#ifdef _WIN32
  return _read(fd, buffer, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
#else
  return static_cast<long>(read(fd, buffer, size));
#endif
}

long writeOnce(int fd, const char* data, std::size_t size) {
#ifdef _WIN32
  return _write(fd, data, static_cast<unsigned>(size < INT_MAX ? size : INT_MAX));
#else
  return static_cast<long>(write(fd, data, size));
#endif
}

}  // namespace

long readSome(int fd, char* buffer, std::size_t size) {
  for (;;) {
    const long count = readOnce(fd, buffer, size);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (wouldBlock(count) && awaitReady(fd, Readiness::kReadable)) {
      continue;
    }
    return count;
  }
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const long count = writeOnce(fd, data, size);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (wouldBlock(count) && awaitReady(fd, Readiness::kWritable)) {
      continue;
    }
    if (count <= 0) {
      if (count == 0) {
        errno = EIO;
      }
      return false;
    }
    data += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

bool isTerminal(int fd) {
#ifdef _WIN32
  return _isatty(fd) != 0;
#else
  return isatty(fd) != 0;
#endif
}
