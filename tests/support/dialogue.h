// Helpers for tests that watch what Velmora prints: capture of std::cout,
// and a whole dialogue run in process on a scripted input.
#pragma once

#include <iostream>
#include <sstream>
#include <string>

#include "dialogue/run.h"

// Collects everything written to std::cout while in scope.
class CoutCapture {
 public:
  CoutCapture() : saved_(std::cout.rdbuf(buffer_.rdbuf())) {}
  ~CoutCapture() { std::cout.rdbuf(saved_); }
  CoutCapture(const CoutCapture&) = delete;
  CoutCapture& operator=(const CoutCapture&) = delete;

  std::string text() const { return buffer_.str(); }

 private:
  std::ostringstream buffer_;
  std::streambuf* saved_;
};

// Runs `call` and returns what it printed.
template <typename Call>
std::string printedBy(Call&& call) {
  CoutCapture capture;
  call();
  return capture.text();
}

struct Dialogue {
  std::string output;
  int status;
};

inline Dialogue runDialogue(const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  const int status = run(in, out);
  return {out.str(), status};
}
