// Runs a program with a file as its standard input and collects what it
// writes to standard output. One implementation per platform.
#ifndef VELMORA_TESTS_TRANSCRIPTS_RUN_BINARY_H_
#define VELMORA_TESTS_TRANSCRIPTS_RUN_BINARY_H_

#include <string>

struct Outcome {
  std::string output;
  int status = -1;
};

// Exits the runner with status 2 when the program cannot be started.
Outcome runBinary(const std::string& binary, const std::string& inputPath);

#endif  // VELMORA_TESTS_TRANSCRIPTS_RUN_BINARY_H_
