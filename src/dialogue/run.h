// The whole dialogue: the welcome line, then the main menu until the user
// quits. Runs on any pair of streams, so tests and the fuzzer drive it in
// process exactly as main drives it on the terminal.
#pragma once

#include <iosfwd>

// Returns the exit status: 0 after the quit entry, 1 when input ends first.
int run(std::istream& in, std::ostream& out);
