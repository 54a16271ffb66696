// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The languages of the browser edition's Italian program: Italian alone, so
// that an Italian visit downloads no English catalogue. Asked for another
// language it refuses as for an unknown one, never answering in Italian.

#include "language/catalogue.h"

namespace language {

const Catalogue* named(std::string_view code) {
  return italian().code == code ? &italian() : nullptr;
}

}  // namespace language
