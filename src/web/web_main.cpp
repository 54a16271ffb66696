// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Velmora in the browser: the same dialogue as the console program, on the
// page's terminal instead of file descriptors 0 and 1, with the options the
// page passes as arguments (?seed=N in its address gives --seed=N).
#include <emscripten.h>

#include <iostream>

#include "command_line.h"
#include "web/keyboard_buffer.h"
#include "web/terminal_buffer.h"

// Tells the page the dialogue is over and with which status, the one the
// console program would exit with.
EM_JS(void, velmora_finished, (int status), { Module.velmoraPage.finished(status); });

int main(int argc, char** argv) {
  KeyboardBuffer keyboard;
  TerminalBuffer terminal;
  std::istream in(&keyboard);
  std::ostream out(&terminal);
  // The page closes the session itself when the input ends.
  const int status = velmoraMain(argc, argv, in, out, std::cerr, false);
  velmora_finished(status);
  return status;
}
