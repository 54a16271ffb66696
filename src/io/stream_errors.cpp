// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "io/stream_errors.h"

#include <cstring>
#include <ostream>

std::string systemReason(int error) {
  // strerror may hand out a buffer that a later call overwrites, so its text is copied into a
  // string.
  return std::strerror(error);
}

void reportFailure(std::ostream& err, std::string_view what, std::string_view reason) {
  err << "velmora: " << what << ": " << reason << "\n";
}
