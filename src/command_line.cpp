// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include <charconv>
#include <istream>
#include <ostream>
#include <string_view>

#include "console/console.h"
#include "console/echoing_input.h"
#include "console/session.h"
#include "dialogue/run.h"
#include "number/random_generator.h"

namespace {

// The examples as the system's own shell takes them. Windows has no printf,
// and PowerShell, which it opens by default, starts no program of the current
// folder without .\ and reads no file with <; type (an alias of Get-Content
// there) and a pipe work in both PowerShell and cmd.
#ifdef _WIN32
#define VELMORA_EXAMPLES                                                       \
  "  type risposte.txt | .\\velmora.exe --echo > esempio.txt\n"                \
  "             una dispensa: le risposte del file (per esempio 1 1 8 -5 4,\n" \
  "             la conversione di -5 su 8 bit) con domande e procedimenti\n"   \
  "  .\\velmora.exe --seed=2026\n"                                             \
  "             la stessa serie di esercizi per tutta la classe\n"
#else
#define VELMORA_EXAMPLES                                                        \
  "  printf '1\\n1\\n8\\n-5\\n4\\n' | velmora --echo > esempio.txt\n"           \
  "             una dispensa: la conversione di -5 su 8 bit, con le risposte\n" \
  "  velmora --seed=2026\n"                                                     \
  "             la stessa serie di esercizi per tutta la classe\n"
#endif

constexpr std::string_view kUsage =
    "Uso: velmora [--echo] [--seed=N]\n"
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
  } else if (argument.starts_with(kSeedOption)) {
    options.seed = seedValue(argument.substr(kSeedOption.size()));
    if (!options.seed) {
      return refusal("valore non valido in '" + std::string(argument) + "': N dev'essere un " +
                     std::string(kSeedRange));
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

int dialogue(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
             bool inputIsTerminal) {
  if (options.seed) {
    generator::fixSeed(*options.seed);
  }
  EchoingInput echoing(*in.rdbuf(), out);
  std::istream echoed(&echoing);
  std::istream& input = options.echo ? echoed : in;
  const int status = run(input, out, err);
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
  return options;
}

int velmoraMain(int argc, const char* const* argv, std::istream& in, std::ostream& out,
                std::ostream& err, bool inputIsTerminal) {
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
  return dialogue(options, in, out, err, inputIsTerminal);
}
