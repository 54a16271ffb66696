#include "command_line.h"

#include <cerrno>
#include <ostream>
#include <string_view>

#include "console/stream_errors.h"

namespace {

constexpr int kSuccess = 0;
constexpr int kUsageOrIoError = 2;

constexpr std::string_view kUsage =
    "Uso: velmora [--help | --version]\n"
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
    "  --help     mostra questo aiuto ed esce\n"
    "  --version  mostra la versione ed esce\n"
    "\n"
    "Stato di uscita:\n"
    "  0  e' stata scelta la voce per chiudere il programma\n"
    "  1  l'input e' finito prima\n"
    "  2  argomento non valido, oppure errore di lettura o di scrittura\n";

bool isKnown(std::string_view argument) {
  return argument == "--help" || argument == "--version";
}

// Writes the whole text and reports a failed write the way the dialogue does.
int print(std::string_view text, std::ostream& out, std::ostream& err) {
  errno = 0;
  if (out << text << std::flush) {
    return kSuccess;
  }
  const int cause = errno != 0 ? errno : EIO;
  reportFailure(err, kWriteFailure, systemReason(cause));
  return kUsageOrIoError;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  if (argc < 2) {
    return std::nullopt;
  }
  for (int i = 1; i < argc; ++i) {
    if (!isKnown(argv[i])) {
      err << "velmora: argomento non riconosciuto: '" << argv[i]
          << "' (velmora --help mostra l'uso)\n";
      return kUsageOrIoError;
    }
  }
  if (std::string_view(argv[1]) == "--help") {
    return print(kUsage, out, err);
  }
  return print("velmora " VELMORA_VERSION "\n", out, err);
}
