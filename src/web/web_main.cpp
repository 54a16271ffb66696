// Velmora in the browser: the same dialogue as the console program, on the
// page's terminal instead of file descriptors 0 and 1.
#include <emscripten.h>

#include <istream>
#include <ostream>

#include "dialogue/run.h"
#include "web/keyboard_buffer.h"
#include "web/terminal_buffer.h"

// Tells the page the dialogue is over and with which status, the one the
// console program would exit with.
EM_JS(void, velmora_finished, (int status), { Module.velmoraPage.finished(status); });

int main() {
  KeyboardBuffer keyboard;
  TerminalBuffer terminal;
  std::istream in(&keyboard);
  std::ostream out(&terminal);
  const int status = run(in, out);
  velmora_finished(status);
  return status;
}
