// Feeds NAME.in to the real velmora binary and compares its standard output
// byte for byte with NAME.out and its exit status with NAME.status.
// With VELMORA_UPDATE_TRANSCRIPTS set, rewrites the expected files instead.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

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

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct Outcome {
  std::string output;
  int status = -1;
};

Outcome runBinary(const std::string& binary, const std::string& inputPath) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    std::perror("pipe");
    std::exit(2);
  }
  const pid_t child = fork();
  if (child == 0) {
    const int input = open(inputPath.c_str(), O_RDONLY);
    if (input < 0 || dup2(input, STDIN_FILENO) < 0 || dup2(pipeFds[1], STDOUT_FILENO) < 0) {
      _exit(127);
    }
    close(pipeFds[0]);
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeFds[1]);
  Outcome outcome;
  char chunk[4096];
  for (ssize_t n; (n = read(pipeFds[0], chunk, sizeof chunk)) > 0;) {
    outcome.output.append(chunk, static_cast<std::size_t>(n));
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

std::string visible(const std::string& text) {
  std::string shown;
  for (const unsigned char c : text) {
    if (c == '\n') {
      shown += "\\n\n";
    } else if (c == '\t') {
      shown += "\\t";
    } else if (c < 0x20 || c >= 0x7f) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      shown += hex;
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown;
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
  const Outcome outcome = runBinary(binary, base + ".in");
  if (std::getenv("VELMORA_UPDATE_TRANSCRIPTS") != nullptr) {
    writeFile(base + ".out", outcome.output);
    writeFile(base + ".status", std::to_string(outcome.status) + "\n");
    return 0;
  }
  const std::string expected = readFile(base + ".out");
  const int expectedStatus = std::stoi(readFile(base + ".status"));
  bool same = true;
  if (outcome.output != expected) {
    reportDifference(expected, outcome.output);
    same = false;
  }
  if (outcome.status != expectedStatus) {
    std::cerr << "exit status " << outcome.status << ", expected " << expectedStatus << "\n";
    same = false;
  }
  return same ? 0 : 1;
}
