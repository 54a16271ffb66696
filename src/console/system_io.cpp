/*
 * Reads and writes raw file descriptors, with one pair of wrappers hiding the difference between
 * the Windows and POSIX calls. Both public transfers retry when a signal interrupts them, and
 * leave the reason for a failure in errno.
 */
#include "console/system_io.h"

#include <cerrno>
#include <climits>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

long readOnce(int fd, char* buffer, std::size_t size) {
#ifdef _WIN32
  // The count parameter is unsigned but the result is an int, so a larger request is cut to
  // INT_MAX.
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
  long count;
  do {
    count = readOnce(fd, buffer, size);
  } while (count < 0 && errno == EINTR);
  // Zero means end of input, and a negative count is a failure other than EINTR.
  return count;
}

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const long count = writeOnce(fd, data, size);
    if (count < 0 && errno == EINTR) {
      continue;
    }
    if (count <= 0) {
      if (count == 0) {
        // A write that moves nothing sets no errno, and retrying could loop forever, so it is
        // reported as an I/O error.
        errno = EIO;
      }
      return false;
    }
    // A write may take part of the data: if 4 of 10 bytes go out, the next round sends the
    // remaining 6.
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
