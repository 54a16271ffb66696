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
#include "number/random_generator.h"

namespace {

// The examples as the system's own shell takes them. Windows has no printf,
// and PowerShell, which it opens by default, starts no program of the current
// folder without .\ and reads no file with <; type (an alias of Get-Content
// there) and a pipe work in both PowerShell and cmd.
#ifdef _WIN32
#define VELMORA_EXAMPLES                                                        \
  "  type risposte.txt | .\\velmora.exe --echo > esempio.txt\n"                 \
  "             una dispensa: le risposte del file (per esempio 1 1 8 -5 4,\n"  \
  "             la conversione di -5 su 8 bit) con domande e procedimenti\n"    \
  "  .\\velmora.exe --seed=2026\n"                                              \
  "             la stessa serie di esercizi per tutta la classe\n"              \
  "  .\\velmora.exe --scheda=12 --seed=7 > scheda-7.txt\n"                      \
  "             una scheda di 12 esercizi con le soluzioni, sempre la stessa\n" \
  "             per il seme 7\n"
#else
#define VELMORA_EXAMPLES                                                        \
  "  printf '1\\n1\\n8\\n-5\\n4\\n' | velmora --echo > esempio.txt\n"           \
  "             una dispensa: la conversione di -5 su 8 bit, con le risposte\n" \
  "  velmora --seed=2026\n"                                                     \
  "             la stessa serie di esercizi per tutta la classe\n"              \
  "  velmora --scheda=12 --seed=7 > scheda-7.txt\n"                             \
  "             una scheda di 12 esercizi con le soluzioni, sempre la stessa\n" \
  "             per il seme 7\n"
#endif

constexpr std::string_view kUsage =
    "Uso: velmora [--echo] [--seed=N] [--punteggio]\n"
    "     velmora --scheda[=K] [--seed=N]\n"
    "     velmora --help | --version\n"
    "\n"
    "Velmora e' un tutor interattivo per l'aritmetica dei numeri interi in\n"
    "complemento a 2 (Ca2) su n bit: conversioni tra decimale e Ca2 con ogni\n"
    "passaggio, cambiamento del segno, somma e sottrazione in colonna con il\n"
    "controllo dell'overflow, ed esercitazioni corrette con il procedimento.\n"
    "\n"
    "Senza argomenti avvia il dialogo. Ogni risposta e' la parola successiva\n"
    "letta dall'input standard: piu' risposte possono stare sulla stessa riga.\n"
    "\n"
    "Opzioni:\n"
    "  --echo     riscrive ogni riga letta nel punto in cui viene letta, cosi'\n"
    "             l'output si legge come una sessione al terminale\n"
    "  --seed=N   esercizi estratti dal numero N (da 0 a 4294967295) invece che\n"
    "             dall'orologio: stesse scelte, stessi esercizi per tutti\n"
    "  --punteggio\n"
    "             dopo ogni esercizio il punteggio (gli esercizi completati con\n"
    "             successo su quelli svolti) e, alla fine, il riepilogo per tipo\n"
    "  --scheda[=K]\n"
    "             scrive una scheda da stampare con K esercizi (da 1 a 100; 10\n"
    "             se manca) e, da una nuova pagina, le soluzioni con il\n"
    "             procedimento; il seme stampato in testa la rifa' identica\n"
    "  --help     mostra questo aiuto ed esce\n"
    "  --version  mostra la versione ed esce\n"
    "\n"
    "Esempi:\n" VELMORA_EXAMPLES
    "\n"
    "Stato di uscita:\n"
    "  0  e' stata scelta la voce per chiudere il programma\n"
    "  1  l'input e' finito prima\n"
    "  2  argomento non valido, oppure errore di lettura o di scrittura\n";

// GNU's form: the name and version, the copyright, then the licence.
constexpr std::string_view kVersion = "velmora " VELMORA_VERSION
                                      "\n"
                                      "Copyright (C) 2026 The Velmora developers\n"
                                      "Licenza MIT: e' software libero, senza ALCUNA GARANZIA.\n";

constexpr std::string_view kSeedOption = "--seed=";
constexpr std::string_view kSeedRange = "intero da 0 a 4294967295";
constexpr std::string_view kSheetOption = "--scheda";
constexpr std::string_view kScoreOption = "--punteggio";

std::string refusal(std::string_view why) {
  return "velmora: " + std::string(why) + " (velmora --help mostra l'uso)\n";
}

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

// Applies one argument to `options`; the refusal's line when it is none.
std::optional<std::string> apply(std::string_view argument, Options& options) {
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
      return refusal("valore non valido in '" + std::string(argument) + "': N dev'essere un " +
                     std::string(kSeedRange));
    }
  } else if (argument == kSheetOption) {
    options.sheet = kDefaultSheetExercises;
  } else if (argument.starts_with(std::string(kSheetOption) + "=")) {
    options.sheet = sheetCount(argument.substr(kSheetOption.size() + 1));
    if (!options.sheet) {
      return refusal("valore non valido in '" + std::string(argument) +
                     "': K dev'essere un intero da 1 a " + std::to_string(kMaxSheetExercises));
    }
  } else if (argument == "--seed") {
    return refusal("manca il valore in '--seed': si scrive --seed=N, con N " +
                   std::string(kSeedRange));
  } else {
    return refusal("argomento non riconosciuto: '" + std::string(argument) + "'");
  }
  return std::nullopt;
}

int write(std::string_view text, std::istream& in, std::ostream& out, std::ostream& err) {
  return runOnConsole(in, out, err, [text] {
    console::out() << text;
    return kStatusOk;
  });
}

// Without --seed the clock picks the sheet; the header prints the seed, so
// that the same sheet can be made again.
int writeSheet(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
               generator::Clock clock) {
  // The clock is read only when it picks: with --seed nothing depends on it.
  const auto seed =
      options.seed ? *options.seed
                   : static_cast<std::uint32_t>(clock != nullptr ? clock() : std::time(nullptr));
  return write(worksheet(seed, *options.sheet), in, out, err);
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
  const int status = run(input, out, err, {generator, options.score, listener});
  if (status != kStatusInputEnded || !inputIsTerminal) {
    return status;
  }
  return write("\n", input, out, err) == kStatusOk ? kStatusInputEnded : kStatusFailed;
}

}  // namespace

std::variant<Options, std::string> parseCommandLine(int argc, const char* const* argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    if (auto refused = apply(argv[i], options)) {
      return *refused;
    }
  }
  // A sheet is written, not read: there is no input to echo.
  if (options.sheet && options.echo) {
    return refusal("'--echo' non si usa con --scheda, che non legge l'input");
  }
  // Nor are its exercises answered: there is nothing to score.
  if (options.sheet && options.score) {
    return refusal("'--punteggio' non si usa con --scheda, che non corregge risposte");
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
      return write(kUsage, in, out, err);
    case Options::Task::kVersion:
      return write(kVersion, in, out, err);
    case Options::Task::kDialogue:
      break;
  }
  if (options.sheet) {
    return writeSheet(options, in, out, err, clock);
  }
  return dialogue(options, in, out, err, inputIsTerminal, clock, listener);
}
