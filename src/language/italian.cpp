// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Velmora's own language, the default: every byte here is what the
// transcripts, the worksheets and the page's download have always shown.
#include <string>

#include "language/catalogue.h"

namespace language {
namespace {

using std::to_string;

// The caller works out the quotient and remainder; this formats them and checks nothing, so a
// wrong pair is printed as given. The divisor 2 is part of the text. With 5, 2 and 1 the row reads
// "5 / 2 = 2 --> R = 1", and its single newline lets successive rows stack without gaps.
std::string divisionStep(int dividend, int quotient, int remainder) {
  return to_string(dividend) + " / 2 = " + to_string(quotient) +
         " --> R = " + to_string(remainder) + "\n";
}

// The leading newline and the double one at the end set the result apart from the text around it.
// The digits are printed at whatever length they arrive, so 5 with "101" gives "Dec: 5 --> Bin:
// 101".
std::string binaryResult(int value, const std::string& bits) {
  return "\nDec: " + to_string(value) + " --> Bin: " + bits + "\n\n";
}

// The sum is unsigned 64-bit because bits::weight can return up to 2^63 for one digit, which a
// signed 64-bit integer cannot hold. With all 64 weights added the sum is 2^64 - 1, which still
// fits.
std::string weightedSum(std::uint64_t sum) {
  return "La somma dei resti e' pari a " + to_string(sum) + "\n";
}

// Both strings come ready made and nothing is negated here. On 4 bits, "0101" and "1011" (5 and
// -5) give "n: 0101 --> -n: 1011".
std::string signChangeResult(const std::string& bits, const std::string& negated) {
  return "\nn: " + bits + " --> -n: " + negated + "\n\n";
}

// Ends in one newline where binaryResult ends in two, so a blank line after it has to come from
// whatever is written next. With -5 and its 8-bit form the row is "Dec: -5 --> Ca2: 11111011".
std::string decimalToCa2Result(std::int64_t value, const std::string& bits) {
  return "\nDec: " + to_string(value) + " --> Ca2: " + bits + "\n";
}

// The mirror of decimalToCa2Result, with the bits on the left and the same newlines around them.
// to_string writes the minus of a negative value but no plus for a positive one: "1011" with -5
// ends in "Dec: -5", "0101" with 5 in "Dec: 5".
std::string ca2ToDecimalResult(const std::string& bits, std::int64_t value) {
  return "\nCa2: " + bits + " --> Dec: " + to_string(value) + "\n";
}

// All three numbers are bit strings, and the difference is taken from the caller instead of being
// recomputed. On 4 bits 3 - 5 reads "0011 - 0101 = 1110", which is -2.
std::string subtractionRecap(const std::string& minuend, const std::string& subtrahend,
                             const std::string& difference) {
  return "Ricapitolando:\t" + minuend + " - " + subtrahend + " = " + difference + "\n\n";
}

// The plus before the upper limit is fixed text, while the minus of the lower one comes from
// to_string. The upper limit therefore has to be zero or more, or the line would show "+-". For 8
// bits, -128 and 127 give "Range: da -128 a +127".
std::string rangeRefusal(std::int64_t lower, std::int64_t upper) {
  return "\nNumero errato o probabilmente non idoneo al range consentito. Reinseriscilo.\n\n"
         "Range: da " +
         to_string(lower) + " a +" + to_string(upper) + "\n";
}

// The limit is a parameter, so the message follows whatever maximum the caller enforces and holds
// no number of its own to keep in step.
std::string tooLongRefusal(std::size_t bits) {
  return "\nNumero troppo lungo: il massimo consentito e' " + to_string(bits) +
         " bit. Reinseriscilo.\n\n";
}

// The note tells the user that an operand longer than the width is cut. This function only
// announces that; the cutting has to happen where the operands are read.
std::string operandsHeader(int width) {
  return "\nInserire i due operandi binari interi.\n(NOTA: Se il numero ha dimensione maggiore "
         "di " +
         to_string(width) + " bit l'operando verra' troncato).\n";
}

// Shows the operands exactly as passed. To let the user see the effect of the cut that
// operandsHeader announces, the caller has to pass the strings after it, not before.
std::string operandsEcho(const std::string& first, const std::string& second) {
  return "\nOP1: " + first + "\nOP2: " + second + "\n";
}

// Ends in a space and no newline, so that an answer typed next stands on the same line, in the
// place where decimalToCa2Result prints the bits.
std::string decimalToCa2Question(std::int64_t value) {
  return "Dec: " + to_string(value) + " --> Ca2: ";
}

// As in decimalToCa2Question, the line is left open for the answer. The bits are shown with their
// leading zeros, which matter because the first digit is the sign.
std::string ca2ToDecimalQuestion(const std::string& bits) {
  return "Ca2: " + bits + " --> Dec: ";
}

// Uses the same "n" and "-n" labels as signChangeResult, so question and solution read alike. A
// change to one wording belongs in the other too.
std::string signChangeQuestion(const std::string& bits) {
  return "n: " + bits + " --> -n: ";
}

// The two counts are printed side by side and never divided, so a score with no exercise done is
// simply "0 su 0".
std::string scoreLine(int successes, int done) {
  return "Punteggio: " + to_string(successes) + " su " + to_string(done) + "\n";
}

// The view is copied into a string first because a string_view cannot be joined to a literal with
// +. The same copy appears in the other functions here that take a view.
std::string summaryLine(std::string_view kind, int successes, int done) {
  return std::string(kind) + ": " + to_string(successes) + " su " + to_string(done) + "\n";
}

// Adds nothing up: the caller passes totals that must agree with the counts given to summaryLine
// for the separate kinds.
std::string totalLine(int successes, int done) {
  return "Totale: " + to_string(successes) + " su " + to_string(done) + "\n";
}

// Returns the bare title with no newline, leaving the layout around it to the caller. "Somma" with
// 8 gives "Somma su 8 bit".
std::string sheetTitle(std::string_view kind, int width) {
  return std::string(kind) + " su " + to_string(width) + " bit";
}

// The seed is printed because, as the help text says, it is what lets the same sheet be produced
// again. The blanks for name and class are runs of 40 and 16 underscores. In std::string(40, '_')
// the count comes first; swapped, the arguments would still compile and give 95 opening brackets.
std::string sheetHeader(std::uint32_t seed, int count) {
  return "Velmora: scheda di esercizi\nSeme: " + to_string(seed) +
         "\nEsercizi: " + to_string(count) + "\n\nNome: " + std::string(40, '_') +
         "\n\nClasse: " + std::string(16, '_') + "\n\n\n";
}

// The form feed at the start makes a printer begin the solutions on a new page, so they can be
// kept apart from the exercises. The seed is repeated so that the separated page can still be
// matched to its sheet.
std::string sheetSolutionsHeading(std::uint32_t seed) {
  return "\fSoluzioni\nSeme: " + to_string(seed) + "\n";
}

// The number is passed in without a prefix, and the name before it is written in lower case like
// the command. The text ends with its own newline.
std::string version(std::string_view number) {
  return "velmora " + std::string(number) +
         "\n"
         "Copyright (C) 2026 The Velmora developers\n"
         "Licenza MIT: e' software libero, senza ALCUNA GARANZIA.\n";
}

// Supplies the program name, the pointer to the help and the newline, so the reasons it wraps
// carry none of these, as with badSeed or unknownArgument. For the argument --x the whole line is
// "velmora: argomento non riconosciuto: '--x' (velmora --help mostra l'uso)".
std::string refusal(std::string_view why) {
  return "velmora: " + std::string(why) + " (velmora --help mostra l'uso)\n";
}

// Quotes the argument as it was typed, to show which one was refused. The upper limit is the
// largest value of the 32-bit seed that sheetHeader prints; it is also written out in kUsage and
// missingSeedValue, so the three must change together.
std::string badSeed(std::string_view argument) {
  return "valore non valido in '" + std::string(argument) +
         "': N dev'essere un intero da 0 a 4294967295";
}

// The maximum comes from the caller, whereas kUsage spells out 100 in its text. Raising the limit
// therefore changes this message by itself but leaves the help to be edited by hand.
std::string badSheetCount(std::string_view argument, int most) {
  return "valore non valido in '" + std::string(argument) + "': K dev'essere un intero da 1 a " +
         to_string(most);
}

// The accepted codes are listed in the text, so a new language needs an addition here and in the
// --lingua entry of kUsage.
std::string badLanguage(std::string_view argument) {
  return "lingua non valida in '" + std::string(argument) +
         "': si scrive --lingua=it (italiano) o --lingua=en (inglese)";
}

// Returns a fragment with no capital and no final newline, meant to sit inside the line that
// refusal builds.
std::string unknownArgument(std::string_view argument) {
  return "argomento non riconosciuto: '" + std::string(argument) + "'";
}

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
// This has to stay a macro of plain literals, because kUsage joins it to its own text at compile
// time, which a named constant would not allow. The doubled backslashes make the help show \n,
// which the shell's printf then turns into line breaks. The five answers follow the menus: 1 to
// convert, 1 for decimal to Ca2, 8 bits, the number -5, then 4 to close.
#define VELMORA_EXAMPLES                                                        \
  "  printf '1\\n1\\n8\\n-5\\n4\\n' | velmora --echo > esempio.txt\n"           \
  "             una dispensa: la conversione di -5 su 8 bit, con le risposte\n" \
  "  velmora --seed=2026\n"                                                     \
  "             la stessa serie di esercizi per tutta la classe\n"              \
  "  velmora --scheda=12 --seed=7 > scheda-7.txt\n"                             \
  "             una scheda di 12 esercizi con le soluzioni, sempre la stessa\n" \
  "             per il seme 7\n"
#endif

// One literal joined at compile time, so the view stays valid for the whole run and the catalogue
// can hold it without a copy. The limits, the default of 10 exercises and the exit statuses are
// plain text here: nothing ties them to the code that applies them, so a change there must be
// repeated by hand.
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
    "  --lingua=L la lingua del dialogo, della scheda e di questo aiuto: it\n"
    "             (italiano, se manca) o en (inglese); vale con ogni uso\n"
    "  --help     mostra questo aiuto ed esce\n"
    "  --version  mostra la versione ed esce\n"
    "\n"
    "Esempi:\n" VELMORA_EXAMPLES
    "\n"
    "Stato di uscita:\n"
    "  0  e' stata scelta la voce per chiudere il programma\n"
    "  1  l'input e' finito prima\n"
    "  2  argomento non valido, oppure errore di lettura o di scrittura\n";

}  // namespace

// Hands out a reference to one object that lives as long as the program, so named() can return its
// address and no caller has to free it. Both versions of named() find it by comparing the
// requested code with its code field, "it".
const Catalogue& italian() {
  // Being constexpr, the table is built at compile time and can be used at any point of startup.
  // Designated initialisers must follow the order in which Catalogue declares its fields, and a
  // field left out would be filled with its default instead of being reported as an error. The
  // macro at the end writes ".name = name," for each entry of VELMORA_FORMATS, so a format
  // function above must have exactly the name and a signature that the field accepts.
  static constexpr Catalogue kItalian{
      .code = "it",
      .welcome = "\nBenvenuto/a in Velmora'.\n",
      .mainMenu =
          "\n\t\t----- MENU' -----\n"
          "\nScegli come vuoi procedere:\n"
          "1) Convertire un numero;\n"
          "2) Eseguire un'operazione;\n"
          "3) Esercitarsi con conversioni o operazioni;\n"
          "4) Per chiudere il programma.\n",
      .mainMenuRefusal = "Scelta errata! Reinseriscila.\n\n",
      .choicePrompt = "Inserisci il numero corrispondente alla tua scelta --> ",
      .backHint = "\n\t[Inserisci -1 per tornare indietro]\n\n",
      .conversionMenuTitle = "\nQuale conversione vuoi effettuare?\n",
      .conversionKinds =
          "1) Decimale (intero) - Compl. a 2 (binario intero);\n"
          "2) Compl. a 2 (binario intero) - Decimale (intero);\n",
      .conversionChoicePrompt = "Conversione n. ",
      .operationKindMenu =
          "\nQuale tipo di operazione vuoi effettuare?\n"
          "1) Operazione di cambiamento del segno\n"
          "2) Operazione aritmetica di somma/sottrazione in Ca2\n",
      .operationKindRefusal = "\n !--Inserisci un numero corretto--! \n",
      .noSuchChoice = "\nERRORE! Il numero inserito non corrisponde a nessuna scelta.\n\n",
      .wrongWidth =
          "\nERRORE! Il numero di bit non rientra nel range consentito, inserisci un "
          "valore corretto.\n\n\n",
      .wrongNumber = "\nNumero errato. Reinseriscilo.",
      .wrongChoice = "\nScelta errata! Reinseriscila.\n\n",
      .conversionError = "ERRORE!\n\n",
      .decimalToCa2Title = "\nConversione Decimale (intero) - Compl a 2 (binario intero)\n\n",
      .conversionWidthPrompt =
          "A quanti bit vuoi effettuare la conversione?\n"
          "Inserire il numero di bit (4, 8 o 16 bit): ",
      .decimalPrompt = "Numero Decimale: ",
      .ca2ToDecimalTitle = "\nConversione Compl a 2 (binario intero) - Decimale (intero).\n\n",
      .ca2Prompt = "Numero Compl. a 2: ",
      .signChangePrompt = "Inserisci un intero binario: ",
      .lowerExtremeNote =
          "NOTA: Si tratta dell'estremo inferiore dell'intervallo di rappresentazione: \n"
          "il risultato di questa operazione non rappresenta il suo opposto (che non e' \n"
          "rappresentabile perche' cade al di fuori dell'intervallo di rappresentazione) \n"
          "bensi' lo stesso numero di partenza. \n\n",
      .operandWidthHeading = "\nInserire il numero di bit (4, 8 o 16 bit) degli operandi.\n",
      .bitsPrompt = "Bit --> ",
      .operand1Prompt = "Operando 1: ",
      .operand2Prompt = "Operando 2: ",
      .operandsRefusal =
          "\nERRORE! Uno dei due operandi non e' stato inserito in codice binario, "
          "reinseriscili.\n\n",
      .operationMenu =
          "\nQuale operazione vuoi eseguire? (Inserisci il numero corrispondente)\n"
          "1) Somma\n"
          "2) Sottrazione\n"
          "\n\t[Inserisci -1 per reinserire gli operandi]\n\n",
      .operationPrompt = "Operazione: ",
      .additionRule =
          "\nL'operazione di somma viene svolta secondo le regole della somma tra "
          "numeri binari.\nSe i due operandi sono discordi non c'e' possibilita' di "
          "overflow; \nse invece sono concordi c'e' possibilita' di overflow: \nse il "
          "risultato ha segno discorde dagli operandi c'e' stato overflow.\n\n",
      .subtractionRule =
          "\nL'operazione di sottrazione viene svolta in piu' passaggi:\n"
          "1) complemento a due del sottraendo;\n"
          "2) il risultato ottenuto al punto (1) viene sommato al minuendo.\n"
          "Si e' ottenuto cosi' il risultato della sottrazione.\n"
          "Per quanto riguarda l'overflow, se i due operandi iniziali sono concordi "
          "non c'e' possibilita' di overflow;\nse invece sono discordi puo' esserci "
          "trabocco:\nse il risultato ha segno discorde dal primo operando c'e' overflow\n\n",
      .overflowNone = "Overflow assente",
      .additionOverflow =
          "Overflow presente: il risultato ha segno discorde con gli operandi concordi",
      .subtractionOverflow =
          "Overflow presente: il risultato ha segno discorde con il primo operando",
      .exerciseMenu = "\nSu cosa vuoi esercitarti?\n1) Conversioni;\n2) Operazioni.\n",
      .exercisePrompt = "Esercitazione: ",
      .exerciseRefusal = "\nScelta errata, reinseriscila.\n\n",
      .conversionExerciseTitle = "\nQuale conversione vuoi effettuare per esercitarti?\n",
      .exerciseWidthPrompt =
          "\nInserire il numero di bit (4, 8 o 16 bit) che si vuole usare nella conversione: ",
      .decimalToCa2ExerciseTitle =
          "\nEs. Conversione Decimale (intero) - Complemento a 2 (binario  intero)\n\n",
      .ca2ToDecimalExerciseTitle =
          "\nEs. Conversione Complemento a 2 (binario intero) - Decimale (intero)\n\n",
      .exerciseError = "\n\t--- ERRORE! ---\n\n",
      .answerHeading = "Inserire la risposta:\n",
      .rightAnswer = "\nRisposta corretta. Esercitazione completata con successo!\n\n",
      .wrongAnswer = "\nRisultato errato! Ecco il procedimento corretto:\n\n",
      .operationExerciseMenu =
          "\nQuale operazione vuoi eseguire?\n1) Somma;\n2) Sottrazione;\n"
          "3) Operazione di cambiamento del segno.\n",
      .resultRight = "Risultato corretto!\n",
      .overflowQuestion = "Se e' presente overflow digita 1 altrimenti 0.",
      .exerciseDone = "Esercitazione completata con successo!\n",
      .wrongOverflowReply = "Scelta errata!\n",
      .wrongResult = "Risultato errato! Ecco il procedimento corretto: \n",
      .operandWidthExercisePrompt = "Inserire il numero di bit (4, 8 o 16 bit) degli operandi: ",
      .enterResult = "Inserire il risultato\n",
      .signChangeBitsPrompt = "Inserire il numero di bit: 4, 8 o 16 -> ",
      .signChangeExerciseTitle = "\nEs. Operazione di Cambiamento del Segno\n\n",
      .decimalToCa2Heading = "\n--- PROCEDIMENTO CONVERSIONE DEC-CA2 ---\n\n",
      .stepOne = "\t--- 1^ Passaggio ---\n",
      .stepTwo = "\t--- 2^ Passaggio ---\n",
      .absoluteValueBinaryHeading =
          "\t--- PROCEDIMENTO CONVERSIONE DEC-BIN DEL VALORE ASSOLUTO ---\n\n",
      .ca2ToDecimalHeading = "\n--- PROCEDIMENTO CONVERSIONE CA2-DEC ---\n\n",
      .signChangeHeading = "--- PROCEDIMENTO OPERAZIONE UNARIA DI CAMBIAMENTO DEL SEGNO ---",
      .absoluteValueHeading = "\t--- PROCEDIMENTO DI CALCOLO DEL VALORE ASSOLUTO ---\n\n",
      .carryLabel = "'RIPORTO': ",
      .operand1Label = "'OPERANDO 1': ",
      .operand2Label = "'OPERANDO 2': ",
      .resultLabel = "'RISULTATO: ",
      .subtractionStepOne = "Si svolge il punto (1) dell'operazione:\n\n",
      .subtractionStepTwo = "Viene svolto, infine, il punto (2)\n\n",
      .sheetDecimalToCa2 = "Conversione da decimale a Ca2",
      .sheetCa2ToDecimal = "Conversione da Ca2 a decimale",
      .sheetSignChange = "Cambiamento del segno",
      .sheetAddition = "Somma",
      .sheetSubtraction = "Sottrazione",
      .sheetAnswerLabel = "Risposta: ",
      .sheetProcedureLabel = "Procedimento:\n",
      .summaryHeading = "\nRiepilogo degli esercizi\n",
      .summaryDecimalToCa2 = "Decimale (intero) - Compl. a 2 (binario intero)",
      .summaryCa2ToDecimal = "Compl. a 2 (binario intero) - Decimale (intero)",
      .summaryAddition = "Somma",
      .summarySubtraction = "Sottrazione",
      .summarySignChange = "Operazione di cambiamento del segno",
      .usage = kUsage,
      .missingSeedValue =
          "manca il valore in '--seed': si scrive --seed=N, con N intero da 0 a 4294967295",
      .echoWithSheet = "'--echo' non si usa con --scheda, che non legge l'input",
      .scoreWithSheet = "'--punteggio' non si usa con --scheda, che non corregge risposte",
      .writeFailure = "errore di scrittura sull'output standard",
      .readFailure = "errore di lettura dall'input standard",
#define VELMORA_FORMAT_ENTRY(name, type) .name = name,
      VELMORA_FORMATS(VELMORA_FORMAT_ENTRY)
#undef VELMORA_FORMAT_ENTRY
  };
  return kItalian;
}

}  // namespace language
