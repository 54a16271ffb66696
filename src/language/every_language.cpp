// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The languages a program speaks when it speaks them all: the console
// program's, and the browser edition's English program. Which file defines
// named() decides which catalogues a program links, so the browser's Italian
// program (italian_alone.cpp) carries no English.

#include "language/catalogue.h"

namespace language {

const Catalogue* named(std::string_view code) {
  for (const Catalogue* catalogue : {&italian(), &english()}) {
    if (catalogue->code == code) {
      return catalogue;
    }
  }
  return nullptr;
}

}  // namespace language
