// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Measures a release build of velmora against floor programs built in the
// same run: CPU time of a long scripted session on a pipe, /dev/null and a
// file, start-to-exit time, write calls, peak memory over short and long
// sessions and over a huge word, and answer-to-prompt latency on a
// pseudo-terminal. Prints one Markdown table.
// Usage: velmora_bench BUILD_DIR [INTERACTIONS [HUGE_WORD_LENGTH]]
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "measured_run.h"
#include "report.h"
#include "sessions.h"
#include "terminal_latency.h"
#include "write_count.h"

namespace {

// Writes sessions into a work directory, runs velmora and a baseline on them, and turns the paired
// measurements into rows for one table. Most rows follow the same path: write the input, record
// velmora's own output for it if the floor has to replay that, run both sides, take medians and
// compare with the goal. The memory rows use velmora itself on a small input as the baseline. main
// fills the Context once and passes it read-only to the row functions, which run one after another
// because they share the machine and the directory.
constexpr int kSessionRuns = 5;
constexpr int kStartRuns = 300;
constexpr int kPeakRuns = 5;
constexpr int kTracedInteractions = 5000;
constexpr int kShortInteractions = 1000;
constexpr int kLongInteractions = 100000;
constexpr int kLatencyConversions = 100;  // four answers each
// A build that keeps the whole huge word fails fast under this limit instead
// of taking the shared machine's memory.
constexpr std::uint64_t kHugeWordAddressLimit = std::uint64_t{256} << 20;
constexpr long kRssNoise = 64;  // KiB: a few pages either way are not growth

struct Programs {
  std::string velmora;
  std::string floorSession;
  std::string floorResponder;
  std::string floorHello;
};

// Settings shared by the rows. The command line can replace the two counts; their defaults apply
// when the arguments are left out.
struct Context {
  Programs programs;
  std::string work;
  int interactions = 20000;
  std::uint64_t hugeWordLength = 1000000000;
};

// inputFd keeps its default of -1, which makes runMeasured open inputPath. The output path matters
// only with Sink::kFile.
MeasuredRun fromFile(const std::vector<std::string>& argv, const std::string& input,
                     Sink sink = Sink::kPipe, const std::string& output = "") {
  MeasuredRun run;
  run.argv = argv;
  run.inputPath = input;
  run.sink = sink;
  run.outputPath = output;
  return run;
}

// The value must not be negative, since the cast to unsigned would turn it into a huge number.
std::string kibibytes(long value) {
  return grouped(static_cast<std::uint64_t>(value)) + " KiB";
}

// Records velmora's output for `input`, so that a floor can replay it.
std::string recordVelmora(const Context& context, const std::string& input,
                          const std::string& name) {
  // The file is truncated on each recording, so a name must not be reused while an earlier
  // recording is still needed. A nonzero status from velmora ends the benchmark here.
  const std::string output = context.work + "/" + name + ".out";
  runToSuccess(fromFile({context.programs.velmora}, input, Sink::kFile, output));
  return output;
}

Row sessionCpuRow(const Context& context, const std::string& input, const std::string& recorded,
                  Sink sink, const char* destination) {
  // The two output files have names of their own, distinct from session.out. The floor replays
  // that recording, and opening it for output would truncate it.
  const MeasuredRun velmora =
      fromFile({context.programs.velmora}, input, sink, context.work + "/velmora_session.out");
  const MeasuredRun floor = fromFile({context.programs.floorSession, recorded}, input, sink,
                                     context.work + "/floor_session.out");
  std::vector<double> velmoraCpu;
  std::vector<double> floorCpu;
  // The two programs alternate, so a slow drift in the machine's load falls on both sets of
  // figures.
  for (int run = 0; run < kSessionRuns; ++run) {
    const Measurement mine = runToSuccess(velmora);
    const Measurement theirs = runToSuccess(floor);
    // pipedBytes stays 0 for the other sinks, so this check can fail only for Sink::kPipe. There
    // it makes sure both programs did the same amount of output.
    if (mine.pipedBytes != theirs.pipedBytes) {
      std::fprintf(stderr, "velmora_bench: velmora and the floor wrote different amounts\n");
      std::exit(1);
    }
    velmoraCpu.push_back(mine.cpuSeconds);
    floorCpu.push_back(theirs.cpuSeconds);
  }
  // The goal is tested on the unrounded medians: 12 ms against 10 ms prints 1.20x and passes,
  // while a true ratio of 1.504 prints 1.50x and fails.
  const double figure = median(velmoraCpu);
  const double base = median(floorCpu);
  return {"CPU time (user+sys), " + grouped(static_cast<std::uint64_t>(context.interactions)) +
              " interactions, output to " + destination + ", median of " +
              std::to_string(kSessionRuns),
          cell("%.1f ms", figure * 1e3),
          cell("%.1f ms", base * 1e3),
          ratioCell(figure, base),
          "within 1.5x",
          figure <= 1.5 * base};
}

Row startToExitRow(const Context& context) {
  const std::string quit = context.work + "/quit.in";
  writeText(quit, "4\n");
  // The default sink is a pipe, so both programs' output is drained while they run. The floor
  // never reads its input and gets the same file only to be started alike.
  const MeasuredRun velmora = fromFile({context.programs.velmora}, quit);
  const MeasuredRun floor = fromFile({context.programs.floorHello}, quit);
  std::vector<double> velmoraTimes;
  std::vector<double> floorTimes;
  for (int run = 0; run < kStartRuns; ++run) {
    velmoraTimes.push_back(runToSuccess(velmora).wallSeconds);
    floorTimes.push_back(runToSuccess(floor).wallSeconds);
  }
  // kStartRuns is even, so the median is the mean of the 150th and 151st times in sorted order.
  const double figure = median(velmoraTimes);
  const double base = median(floorTimes);
  return {
      "start to exit, the quit entry alone (floor: one line printed with iostreams), median "
      "of " +
          std::to_string(kStartRuns),
      cell("%.3f ms", figure * 1e3),
      cell("%.3f ms", base * 1e3),
      ratioCell(figure, base),
      "within 1.1x",
      figure <= 1.1 * base};
}

Row writeCallsRow(const Context& context) {
  const std::string input = context.work + "/traced.in";
  writeMixedSession(input, kTracedInteractions);
  // Recorded before counting, because the floor replays this file as its output.
  const std::string recorded = recordVelmora(context, input, "traced");
  const long mine = countWriteCalls({context.programs.velmora}, input, context.work);
  const long theirs =
      countWriteCalls({context.programs.floorSession, recorded}, input, context.work);
  const std::string measure = "write calls per 1,000 interactions (strace -f, " +
                              grouped(kTracedInteractions) + " interactions to a pipe)";
  // A negative count is reported as missing strace. The row then stays in the table as not met,
  // and the benchmark goes on.
  if (mine < 0) {
    return {measure, "strace missing", "-", "-", "under 20", false};
  }
  // Scales the total to 1,000 interactions: 50 calls over 5,000 give 10.0. The goal is an absolute
  // 20, so the floor and the ratio are there for comparison only.
  const double perThousand = 1000.0 * static_cast<double>(mine) / kTracedInteractions;
  const double floorPerThousand = 1000.0 * static_cast<double>(theirs) / kTracedInteractions;
  return {measure,
          cell("%.1f", perThousand),
          cell("%.1f", floorPerThousand),
          ratioCell(perThousand, floorPerThousand),
          "under 20",
          perThousand < 20};
}

// The median over a few runs: the same session's peak moves by a few pages
// from run to run with where the system places the stack and the libraries.
long sessionPeak(const Context& context, int interactions) {
  // Both session lengths use this one file, so each call has to write and measure before the next
  // overwrites it.
  const std::string input = context.work + "/peak.in";
  writeMixedSession(input, interactions);
  std::vector<double> peaks;
  for (int run = 0; run < kPeakRuns; ++run) {
    peaks.push_back(static_cast<double>(
        runToSuccess(fromFile({context.programs.velmora}, input, Sink::kDevNull)).peakKibibytes));
  }
  // With an odd number of runs the median is one of the measured values, so the cast back to long
  // loses nothing.
  return static_cast<long>(median(peaks));
}

Row sessionPeakRow(const Context& context) {
  // Velmora is compared with itself here: a peak that grows with session length shows as a
  // difference. With a short peak of 3500 KiB, 3564 passes and 3565 does not.
  const long longPeak = sessionPeak(context, kLongInteractions);
  const long shortPeak = sessionPeak(context, kShortInteractions);
  return {"peak memory (max RSS), " + grouped(kLongInteractions) +
              " interactions (floor: the same for " + grouped(kShortInteractions) +
              "), median of " + std::to_string(kPeakRuns),
          kibibytes(longPeak),
          kibibytes(shortPeak),
          ratioCell(static_cast<double>(longPeak), static_cast<double>(shortPeak)),
          "no growth (+" + std::to_string(kRssNoise) + " KiB of page noise)",
          longPeak <= shortPeak + kRssNoise};
}

Row latencyRow(const Context& context) {
  // The same steps serve three purposes: the answers for the recording, the cuts in it, and the
  // live conversation. They must agree, or a prompt would not be found. 100 conversions make 400
  // steps and 401 pieces, the first being what is shown before any answer.
  const std::vector<Step> steps = conversionSteps(kLatencyConversions);
  const std::string input = context.work + "/latency.in";
  writeText(input, typedAnswers(steps));
  const std::string recorded = recordVelmora(context, input, "latency");
  const std::string lengths = context.work + "/latency.pieces";
  writePieceLengths(recorded, kMainMenuPrompt, steps, lengths);
  const auto times = answerToPromptTimes(
      {{context.programs.velmora}, {context.programs.floorResponder, recorded, lengths}},
      kMainMenuPrompt, steps);
  // times follows the order of the program list above: velmora first, the floor second.
  const double figure = median(times[0]);
  const double base = median(times[1]);
  return {
      "answer to next prompt on a pseudo-terminal, on one processor (floor: the same bytes "
      "replayed), median of " +
          grouped(steps.size()) + " answers",
      cell("%.1f us", figure * 1e6),
      cell("%.1f us", base * 1e6),
      ratioCell(figure, base),
      "under 100 us",
      figure < 100e-6};
}

// Feeds `before`, a word of `length` ones and `after` through a pipe.
Measurement runWithWord(const Context& context, const std::string& before, std::uint64_t length,
                        const std::string& after) {
  // Has to outlive the run, since its thread feeds the program. It is destroyed on return, after
  // the program has ended, and that releases a writer still blocked on the pipe.
  const HugeWordStream word(before, length, after);
  MeasuredRun run;
  run.argv = {context.programs.velmora};
  run.inputFd = word.readEnd();
  run.sink = Sink::kDevNull;
  run.addressSpaceLimit = kHugeWordAddressLimit;
  // Uses runMeasured rather than runToSuccess so that a failure comes back to hugeWordRow, which
  // can report it as a result.
  return runMeasured(run);
}

Row hugeWordRow(const Context& context, const std::string& where, const std::string& before,
                std::uint64_t shortLength, const std::string& after) {
  const Measurement normal = runWithWord(context, before, shortLength, after);
  const Measurement huge = runWithWord(context, before, context.hugeWordLength, after);
  const std::string measure = "peak memory (max RSS), a word of " +
                              grouped(context.hugeWordLength) + " ones " + where +
                              " (floor: the same with " + std::to_string(shortLength) + " ones)";
  const std::string goal = "within 1 MiB";
  // Without a short-word peak there is nothing to compare with, so this ends the benchmark,
  // whereas a failure on the huge word below becomes a row that is not met.
  if (normal.ending.exitStatus != 0) {
    std::fprintf(stderr, "velmora_bench: the short-word session failed\n");
    std::exit(1);
  }
  if (huge.ending.exitStatus != 0) {
    return {measure,
            huge.ending.describe() + " under a 256 MiB address-space limit",
            kibibytes(normal.peakKibibytes),
            "-",
            goal,
            false};
  }
  // Peaks are in KiB, so 1024 is the 1 MiB of the goal: from 3600, up to 4624 passes.
  return {
      measure,
      kibibytes(huge.peakKibibytes),
      kibibytes(normal.peakKibibytes),
      ratioCell(static_cast<double>(huge.peakKibibytes), static_cast<double>(normal.peakKibibytes)),
      goal,
      huge.peakKibibytes <= normal.peakKibibytes + 1024};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("usage: velmora_bench BUILD_DIR [INTERACTIONS [HUGE_WORD_LENGTH]]\n", stderr);
    return 2;
  }
  const std::string build = argv[1];
  Context context;
  context.programs = {build + "/velmora", build + "/floor_session", build + "/floor_responder",
                      build + "/floor_hello"};
  context.work = "/tmp/velmora_bench";
  if (argc > 2) {
    context.interactions = std::stoi(argv[2]);
  }
  if (argc > 3) {
    context.hugeWordLength = std::stoull(argv[3]);
  }
  mkdir(context.work.c_str(), 0755);

  const std::string session = context.work + "/session.in";
  writeMixedSession(session, context.interactions);
  // Serves as the floor's output in all three CPU rows and gives the byte count printed at the
  // end, so it must stay unchanged until then.
  const std::string recorded = recordVelmora(context, session, "session");

  std::vector<Row> rows;
  rows.push_back(sessionCpuRow(context, session, recorded, Sink::kPipe, "a pipe"));
  rows.push_back(sessionCpuRow(context, session, recorded, Sink::kDevNull, "/dev/null"));
  rows.push_back(sessionCpuRow(context, session, recorded, Sink::kFile, "a file"));
  rows.push_back(startToExitRow(context));
  rows.push_back(writeCallsRow(context));
  rows.push_back(sessionPeakRow(context));
  rows.push_back(latencyRow(context));
  // `before` ends with a space and `after` starts with one, so the ones form a single word of
  // exactly the given length. The closing 4 is the quit entry.
  rows.push_back(hugeWordRow(context, "at the two's-complement-to-decimal prompt (1 2 WORD)",
                             "1 2 ", 65, " 1011 4\n"));
  rows.push_back(
      hugeWordRow(context, "as a bit-string operand (2 2 8 WORD)", "2 2 8 ", 8, " 0001 1 4\n"));
  // Printed only once all rows exist; a failure that ends the benchmark earlier leaves no partial
  // table.
  printTable(rows);
  struct stat recordedFile {};
  // The size has to be read before the directory is removed.
  stat(recorded.c_str(), &recordedFile);
  std::printf("\nThe %s-interaction session writes %s bytes.\n",
              grouped(static_cast<std::uint64_t>(context.interactions)).c_str(),
              grouped(static_cast<std::uint64_t>(recordedFile.st_size)).c_str());
  std::filesystem::remove_all(context.work);  // tens of megabytes of recorded output
  return 0;
}
