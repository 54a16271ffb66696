// Measures the built velmora binary: start-to-exit time of a session that
// only quits, the cost per interaction of a long scripted session, the peak
// memory, and (under strace) the write calls against the line ends written.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Measurement {
  double seconds = 0;
  long peakKilobytes = 0;
  std::size_t outputBytes = 0;
  std::size_t lineEnds = 0;
};

// Runs `argv` with `inputPath` as standard input and reads all it prints.
Measurement measure(const std::vector<std::string>& argv, const std::string& inputPath) {
  int output[2];
  if (pipe(output) != 0) {
    std::perror("pipe");
    std::exit(1);
  }
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int input = open(inputPath.c_str(), O_RDONLY);
    dup2(input, STDIN_FILENO);
    dup2(output[1], STDOUT_FILENO);
    close(output[0]);
    std::vector<char*> args;
    for (const std::string& arg : argv) {
      args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  close(output[1]);
  Measurement result;
  char chunk[1 << 16];
  for (ssize_t n; (n = read(output[0], chunk, sizeof chunk)) > 0;) {
    result.outputBytes += static_cast<std::size_t>(n);
    result.lineEnds += static_cast<std::size_t>(std::count(chunk, chunk + n, '\n'));
  }
  close(output[0]);
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.peakKilobytes = usage.ru_maxrss;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << argv[0] << " did not end with status 0\n";
    std::exit(1);
  }
  return result;
}

std::string randomBits(std::mt19937& random, int count) {
  std::string bits;
  for (int i = 0; i < count; ++i) {
    bits += static_cast<char>('0' + random() % 2);
  }
  return bits;
}

// A session of `count` interactions, each a whole visit from the main menu:
// conversions both ways, sign changes, additions, subtractions and exercises.
std::string longSession(int count) {
  std::mt19937 random(2026);
  std::string session;
  const int widths[] = {4, 8, 16};
  for (int i = 0; i < count; ++i) {
    const int width = widths[random() % 3];
    const int half = 1 << (width - 1);
    const int value = static_cast<int>(random() % static_cast<unsigned>(2 * half)) - half;
    const std::string a = randomBits(random, width);
    const std::string b = randomBits(random, width);
    switch (i % 8) {
      case 0:
        session += "1 1 " + std::to_string(width) + " " + std::to_string(value);
        break;
      case 1:
        session += "1 2 " + a;
        break;
      case 2:
        session += "2 1 0" + a;
        break;
      case 3:
        session += "2 2 " + std::to_string(width) + " " + a + " " + b + " 1";
        break;
      case 4:
        session += "2 2 " + std::to_string(width) + " " + a + " " + b + " 2";
        break;
      case 5:
        session += "3 1 " + std::to_string(1 + i % 2) + " " + std::to_string(width) + " " + a;
        break;
      case 6:  // a wrong result, so the whole procedure is printed and no overflow reply read
        session += "3 2 " + std::to_string(1 + i % 2) + " " + std::to_string(width) + " x";
        break;
      default:
        session += "3 2 3 " + std::to_string(width) + " " + a;
        break;
    }
    session += "\n";
  }
  return session + "4\n";
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream(path) << text;
}

// Traces the write calls of a shorter session and sorts them by how the
// written text ends: a line end flushes after a line feed, a prompt is
// flushed when the reader waits for its answer and always ends in a blank.
void countWrites(const std::string& velmora, int interactions) {
  const std::string input = "/tmp/velmora_bench_traced.in";
  const std::string trace = "/tmp/velmora_bench_trace.txt";
  writeFile(input, longSession(interactions));
  measure({"/usr/bin/strace", "-qq", "-s", "65536", "-e", "trace=write", "-o", trace, velmora},
          input);
  std::ifstream lines(trace);
  std::size_t lineEnds = 0;
  std::size_t prompts = 0;
  std::size_t others = 0;
  for (std::string line; std::getline(lines, line);) {
    const auto close = line.rfind("\", ");
    if (line.rfind("write(1, ", 0) != 0 || close == std::string::npos) {
      continue;
    }
    const std::string_view text(line.data(), close);
    if (text.ends_with("\\n")) {
      ++lineEnds;
    } else if (text.ends_with(" ")) {
      ++prompts;
    } else {
      ++others;
    }
  }
  std::printf(
      "write calls over %d interactions: %zu after a line end, %zu for a waiting prompt, "
      "%zu other\n",
      interactions, lineEnds, prompts, others);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: velmora_bench VELMORA [INTERACTIONS]\n";
    return 2;
  }
  const std::string velmora = argv[1];
  const int interactions = argc > 2 ? std::stoi(argv[2]) : 20000;
  const std::string quitInput = "/tmp/velmora_bench_quit.in";
  const std::string longInput = "/tmp/velmora_bench_long.in";
  writeFile(quitInput, "4\n");
  writeFile(longInput, longSession(interactions));

  std::vector<double> quitTimes;
  for (int i = 0; i < 200; ++i) {
    quitTimes.push_back(measure({velmora}, quitInput).seconds);
  }
  std::sort(quitTimes.begin(), quitTimes.end());

  Measurement best;
  for (int i = 0; i < 3; ++i) {
    const Measurement run = measure({velmora}, longInput);
    if (i == 0 || run.seconds < best.seconds) {
      best = run;
    }
  }

  std::printf("start to exit, quit only (median of 200): %.2f ms\n", quitTimes[100] * 1e3);
  std::printf("long session: %d interactions in %.3f s, %.1f us per interaction\n", interactions,
              best.seconds, best.seconds * 1e6 / interactions);
  std::printf("long session output: %zu bytes, %zu line feeds\n", best.outputBytes, best.lineEnds);
  std::printf("peak memory (max RSS) of the long session: %ld KiB\n", best.peakKilobytes);

  if (access("/usr/bin/strace", X_OK) == 0) {
    countWrites(velmora, interactions / 10);
  } else {
    std::printf("write calls: strace not found, not counted\n");
  }
  return 0;
}
