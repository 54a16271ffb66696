/*
 * Copies strerror's text into a string, because a later call may overwrite strerror's own buffer.
 */
#include "console/stream_errors.h"

#include <cstring>

std::string systemReason(int error) {
  return std::strerror(error);
}
