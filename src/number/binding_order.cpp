// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "number/binding_order.h"

#include <cstdio>
#include <cstdlib>

namespace binding_order {

void requireInnermost(bool isInnermost, const char* what) {
  if (isInnermost) {
    return;
  }
  std::fprintf(stderr, "velmora: a %s binding was released before one made after it\n", what);
  std::abort();
}

}  // namespace binding_order
