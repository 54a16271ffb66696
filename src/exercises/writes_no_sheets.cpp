// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The browser edition's tutor writes no worksheet: none of the sheet's code
// is linked in, and --scheda is refused as an unknown argument is.

#include "exercises/worksheet.h"

WorksheetWriter worksheetWriter() {
  return nullptr;
}
