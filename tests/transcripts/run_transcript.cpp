// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Feeds NAME.in to the real velmora binary, with the arguments in NAME.args
// if there is one, and compares its standard output byte for byte with
// NAME.out and its exit status with NAME.status.
// With VELMORA_UPDATE_TRANSCRIPTS set, rewrites the expected files instead.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/launcher.h"
#include "support/visible.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "cannot read " << path << "\n";
    std::exit(2);
  }
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The words of NAME.args, or none when the case has no such file.
std::vector<std::string> argumentsOf(const std::string& base) {
  std::ifstream file(base + ".args");
  std::vector<std::string> words;
  for (std::string word; file >> word;) {
    words.push_back(word);
  }
  return words;
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Windows' C runtime writes standard output in text mode, so every line feed
// of the dialogue leaves as CR LF. The expected files hold the dialogue itself.
std::string asWritten(const std::string& text) {
#ifdef _WIN32
  std::string written;
  for (const char c : text) {
    if (c == '\n') {
      written += '\r';
    }
    written += c;
  }
  return written;
#else
  return text;
#endif
}

std::string asDialogue(const std::string& written) {
#ifdef _WIN32
  std::string text;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (!(written[i] == '\r' && i + 1 < written.size() && written[i + 1] == '\n')) {
      text += written[i];
    }
  }
  return text;
#else
  return written;
#endif
}

// A death by a signal is reported as a shell does, 128 + the signal.
int statusOf(const launcher::Ending& ending) {
  return ending.signal != 0 ? 128 + ending.signal : ending.exitStatus;
}

void reportDifference(const std::string& expected, const std::string& actual) {
  const auto firstDiff = static_cast<std::size_t>(
      std::mismatch(
          expected.begin(),
          expected.begin() + static_cast<std::ptrdiff_t>(std::min(expected.size(), actual.size())),
          actual.begin())
          .first -
      expected.begin());
  const auto line = 1 + std::count(expected.begin(),
                                   expected.begin() + static_cast<std::ptrdiff_t>(firstDiff), '\n');
  const std::size_t from = firstDiff > 120 ? firstDiff - 120 : 0;
  std::cerr << "output differs at byte " << firstDiff << " (line " << line << "); expected "
            << expected.size() << " bytes, got " << actual.size() << ".\n"
            << "--- expected from byte " << from << ":\n"
            << visible(expected.substr(from, firstDiff - from + 120)) << "\n"
            << "--- actual from byte " << from << ":\n"
            << visible(actual.substr(from, firstDiff - from + 120)) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: run_transcript VELMORA CASE (CASE.in, CASE.out, CASE.status)\n";
    return 2;
  }
  const std::string binary = argv[1];
  const std::string base = argv[2];
  launcher::Captured outcome;
  try {
    std::vector<std::string> argv{binary};
    const std::vector<std::string> arguments = argumentsOf(base);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    outcome = launcher::runFromFile(launcher::Command(argv), base + ".in");
  } catch (const std::exception& failure) {
    std::cerr << failure.what() << "\n";
    return 2;
  }
  const int status = statusOf(outcome.ending);
  if (std::getenv("VELMORA_UPDATE_TRANSCRIPTS") != nullptr) {
    writeFile(base + ".out", asDialogue(outcome.output));
    writeFile(base + ".status", std::to_string(status) + "\n");
    return 0;
  }
  const std::string expected = asWritten(readFile(base + ".out"));
  const int expectedStatus = std::stoi(readFile(base + ".status"));
  bool same = true;
  if (outcome.output != expected) {
    reportDifference(expected, outcome.output);
    same = false;
  }
  // Every byte Velmora writes must read the same in any terminal, locale and
  // code page.
  const auto nonAscii = std::find_if(outcome.output.begin(), outcome.output.end(),
                                     [](char c) { return static_cast<unsigned char>(c) > 0x7F; });
  if (nonAscii != outcome.output.end()) {
    std::cerr << "byte above 0x7F at " << (nonAscii - outcome.output.begin()) << "\n";
    same = false;
  }
  if (status != expectedStatus) {
    std::cerr << "exit status " << status << ", expected " << expectedStatus << "\n";
    same = false;
  }
  return same ? 0 : 1;
}
