// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include <charconv>
#include <ctime>
#include <istream>
#include <ostream>
#include <string_view>

#include "dialogue/run.h"
#include "exercises/worksheet.h"
#include "io/console.h"
#include "io/echoing_input.h"
#include "io/session.h"
#include "language/catalogue.h"
#include "number/random_generator.h"

namespace {

constexpr std::string_view kSeedOption = "--seed=";
constexpr std::string_view kSheetOption = "--scheda";
constexpr std::string_view kLanguageOption = "--lingua=";
constexpr std::string_view kScoreOption = "--punteggio";

// The value of --seed=N, when N is all digits and fits in 32 bits.
std::optional<std::uint32_t> seedValue(std::string_view digits) {
  std::uint32_t value = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || error != std::errc{} || stop != end) {
    return std::nullopt;
  }
  return value;
}

// The value of --scheda=K, when K is all digits and lies from 1 to 100.
std::optional<int> sheetCount(std::string_view digits) {
  int value = 0;
  const char* const end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || error != std::errc{} || stop != end || value < 1 ||
      value > kMaxSheetExercises) {
    return std::nullopt;
  }
  return value;
}

// The catalogue the last --lingua=L that names a language asks for; Italian
// without one. Every refusal is said in it, whatever comes first.
const language::Catalogue& spokenLanguage(int argc, const char* const* argv) {
  const language::Catalogue* spoken = &language::italian();
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kLanguageOption)) {
      if (const auto* named = language::named(argument.substr(kLanguageOption.size()))) {
        spoken = named;
      }
    }
  }
  return *spoken;
}

// Applies one argument to `options`; the refusal's line when it is none.
std::optional<std::string> apply(std::string_view argument, Options& options) {
  const language::Catalogue& words = *options.language;
  // A program that writes no sheet knows no --scheda.
  if (argument.starts_with(kSheetOption) && worksheetWriter() == nullptr) {
    return words.refusal(words.unknownArgument(argument));
  }
  if (argument == "--help") {
    options.task = Options::Task::kHelp;
  } else if (argument == "--version") {
    if (options.task != Options::Task::kHelp) {
      options.task = Options::Task::kVersion;
    }
  } else if (argument == "--echo") {
    options.echo = true;
  } else if (argument == kScoreOption) {
    options.score = true;
  } else if (argument.starts_with(kSeedOption)) {
    options.seed = seedValue(argument.substr(kSeedOption.size()));
    if (!options.seed) {
      return words.refusal(words.badSeed(argument));
    }
  } else if (argument == kSheetOption) {
    options.sheet = kDefaultSheetExercises;
  } else if (argument.starts_with(std::string(kSheetOption) + "=")) {
    options.sheet = sheetCount(argument.substr(kSheetOption.size() + 1));
    if (!options.sheet) {
      return words.refusal(words.badSheetCount(argument, kMaxSheetExercises));
    }
  } else if (argument == "--seed") {
    return words.refusal(words.missingSeedValue);
  } else if (argument.starts_with(kLanguageOption)) {
    if (language::named(argument.substr(kLanguageOption.size())) == nullptr) {
      return words.refusal(words.badLanguage(argument));
    }
  } else if (argument == "--lingua") {
    return words.refusal(words.badLanguage(argument));
  } else {
    return words.refusal(words.unknownArgument(argument));
  }
  return std::nullopt;
}

int write(std::string_view text, std::istream& in, std::ostream& out, std::ostream& err,
          const language::Catalogue& catalogue) {
  return runOnConsole(
      in, out, err,
      [text] {
        console::out() << text;
        return kStatusOk;
      },
      {}, {}, catalogue);
}

// Without --seed the clock picks the sheet; the header prints the seed, so
// that the same sheet can be made again.
int writeSheet(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
               generator::Clock clock) {
  // The clock is read only when it picks: with --seed nothing depends on it.
  const auto seed =
      options.seed ? *options.seed
                   : static_cast<std::uint32_t>(clock != nullptr ? clock() : std::time(nullptr));
  return write(worksheetWriter()(seed, *options.sheet, *options.language), in, out, err,
               *options.language);
}

int dialogue(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool inputIsTerminal, generator::Clock clock, MarkListener* listener) {
  generator::Generator generator(clock);
  if (options.seed) {
    generator.fixSeed(*options.seed);
  }
  EchoingInput echoing(*in.rdbuf(), out);
  std::istream echoed(&echoing);
  std::istream& input = options.echo ? echoed : in;
  const int status = run(input, out, err, {generator, options.score, listener, options.language});
  if (status != kStatusInputEnded || !inputIsTerminal) {
    return status;
  }
  return write("\n", input, out, err, *options.language) == kStatusOk ? kStatusInputEnded
                                                                      : kStatusFailed;
}

}  // namespace

std::variant<Options, std::string> parseCommandLine(int argc, const char* const* argv) {
  Options options;
  options.language = &spokenLanguage(argc, argv);
  for (int i = 1; i < argc; ++i) {
    if (auto refused = apply(argv[i], options)) {
      return *refused;
    }
  }
  // A sheet is written, not read: there is no input to echo.
  if (options.sheet && options.echo) {
    return options.language->refusal(options.language->echoWithSheet);
  }
  // Nor are its exercises answered: there is nothing to score.
  if (options.sheet && options.score) {
    return options.language->refusal(options.language->scoreWithSheet);
  }
  return options;
}

int velmoraMain(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                std::ostream& err, bool inputIsTerminal, generator::Clock clock,
                MarkListener* listener) {
  const auto parsed = parseCommandLine(argc, argv);
  if (const auto* refused = std::get_if<std::string>(&parsed)) {
    err << *refused << std::flush;
    return kStatusFailed;
  }
  const auto& options = std::get<Options>(parsed);
  switch (options.task) {
    case Options::Task::kHelp:
      return write(options.language->usage, in, out, err, *options.language);
    case Options::Task::kVersion:
      return write(options.language->version(VELMORA_VERSION), in, out, err, *options.language);
    case Options::Task::kDialogue:
      break;
  }
  if (options.sheet) {
    return writeSheet(options, in, out, err, clock);
  }
  return dialogue(options, in, out, err, inputIsTerminal, clock, listener);
}
