// The command line: --help and --version are answered before the dialogue,
// anything else is a usage error. With no argument the dialogue starts.
#pragma once

#include <iosfwd>
#include <optional>

// Returns the exit status when the arguments were handled here, or nullopt
// when there are none and the dialogue should start.
std::optional<int> handleCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);
