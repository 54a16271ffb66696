// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Every program that writes worksheets: the console's, and the browser
// edition's worksheet program.

#include "exercises/worksheet.h"

WorksheetWriter worksheetWriter() {
  return &worksheet;
}
