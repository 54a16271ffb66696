// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Velmora in English (--lingua=en): the Italian dialogue line for line, with
// the same numbers, bit strings and line ends, in the words of English
// textbooks. "2C" stands for two's complement wherever Italian says "Ca2".
#include <string>

#include "language/catalogue.h"

namespace language {
namespace {

using std::to_string;

// The functions from here to unknownArgument carry the names and exact types listed in
// VELMORA_FORMATS: english() stores each one's address in the member of the same name, so a
// changed parameter type or a renamed function stops the build.
std::string divisionStep(int dividend, int quotient, int remainder) {
  // Nothing is divided here: the caller passes numbers that agree. For 13, 6 and 1 the line is "13
  // / 2 = 6 --> R = 1".
  return to_string(dividend) + " / 2 = " + to_string(quotient) +
         " --> R = " + to_string(remainder) + "\n";
}

std::string binaryResult(int value, const std::string& bits) {
  // The bits are printed as they come, neither padded nor checked against the value. The line end
  // in front closes a line left open, and the two at the end leave an empty line.
  return "\nDec: " + to_string(value) + " --> Bin: " + bits + "\n\n";
}

std::string weightedSum(std::uint64_t sum) {
  // The sum is unsigned, so no minus sign can appear here; the signed value is shown by
  // ca2ToDecimalResult.
  return "The sum of the weighted bits is " + to_string(sum) + "\n";
}

std::string signChangeResult(const std::string& bits, const std::string& negated) {
  // Both strings come from the caller and nothing is negated here. On 4 bits, 0011 and 1101 give
  // "n: 0011 --> -n: 1101"; for the lower extreme 1000 the same string stands on both sides.
  return "\nn: " + bits + " --> -n: " + negated + "\n\n";
}

std::string decimalToCa2Result(std::int64_t value, const std::string& bits) {
  // to_string writes the minus sign of a negative value itself: -5 with 11111011 gives "Dec: -5
  // --> 2C: 11111011". One line end closes it, where binaryResult writes two, so the next text
  // follows without an empty line.
  return "\nDec: " + to_string(value) + " --> 2C: " + bits + "\n";
}

std::string ca2ToDecimalResult(const std::string& bits, std::int64_t value) {
  return "\n2C: " + bits + " --> Dec: " + to_string(value) + "\n";
}

std::string subtractionRecap(const std::string& minuend, const std::string& subtrahend,
                             const std::string& difference) {
  // "Summing up:" takes 11 columns, so with tab stops every 8 the minuend starts at column 16,
  // counting from 0.
  return "Summing up:\t" + minuend + " - " + subtrahend + " = " + difference + "\n\n";
}

std::string rangeRefusal(std::int64_t lower, std::int64_t upper) {
  // to_string gives a sign to negative numbers only, so the plus before the upper bound is part of
  // the text while the lower one brings its own minus: -128 and 127 read "from -128 to +127". A
  // negative upper bound would come out as "+-", so it must be zero or more.
  return "\nWrong number, or probably outside the allowed range. Enter it again.\n\n"
         "Range: from " +
         to_string(lower) + " to +" + to_string(upper) + "\n";
}

std::string tooLongRefusal(std::size_t bits) {
  // The number is the limit, not the length of the entry refused.
  return "\nNumber too long: at most " + to_string(bits) + " bits are allowed. Enter it again.\n\n";
}

std::string operandsHeader(int width) {
  // The truncation is only announced here, not done, so this wording has to change together with
  // the code that reads the operands.
  return "\nEnter the two binary integer operands.\n(NOTE: An operand longer than " +
         to_string(width) + " bits will be truncated).\n";
}

std::string operandsEcho(const std::string& first, const std::string& second) {
  // The two labels have the same length, so operands of equal width stand bit under bit.
  return "\nOP1: " + first + "\nOP2: " + second + "\n";
}

std::string decimalToCa2Question(std::int64_t value) {
  // No line end closes the question, so the answer goes on the same line; ca2ToDecimalQuestion and
  // signChangeQuestion end the same way.
  return "Dec: " + to_string(value) + " --> 2C: ";
}

std::string ca2ToDecimalQuestion(const std::string& bits) {
  return "2C: " + bits + " --> Dec: ";
}

std::string signChangeQuestion(const std::string& bits) {
  // The wording is that of signChangeResult with the right side left open.
  return "n: " + bits + " --> -n: ";
}

std::string scoreLine(int successes, int done) {
  // Both counts are ints, so swapping them would still compile: the successes come first, and 3
  // and 5 read "3 of 5".
  return "Score: " + to_string(successes) + " of " + to_string(done) + "\n";
}

std::string summaryLine(std::string_view kind, int successes, int done) {
  // C++20 has no operator+ between a string_view and a string or a literal, so the kind is copied
  // into a string first. The copy goes by the view's length and needs no terminating null.
  return std::string(kind) + ": " + to_string(successes) + " of " + to_string(done) + "\n";
}

std::string totalLine(int successes, int done) {
  // The totals arrive already added up; this function keeps no count.
  return "Total: " + to_string(successes) + " of " + to_string(done) + "\n";
}

std::string sheetTitle(std::string_view kind, int width) {
  // The title has no line end, unlike summaryLine, so the caller must write what separates it from
  // the next text. "Addition" and 8 give "Addition on 8 bits".
  return std::string(kind) + " on " + to_string(width) + " bits";
}

std::string sheetHeader(std::uint32_t seed, int count) {
  // The parentheses in std::string(40, '_') matter: they ask for 40 underscores, while braces
  // would make a string of two characters, the one with code 40 and an underscore. The seed is
  // unsigned, so even 4294967295 is printed whole.
  return "Velmora: exercise worksheet\nSeed: " + to_string(seed) +
         "\nExercises: " + to_string(count) + "\n\nName: " + std::string(40, '_') +
         "\n\nClass: " + std::string(16, '_') + "\n\n\n";
}

std::string sheetSolutionsHeading(std::uint32_t seed) {
  // The form feed starts a new page on a printer, and longestLineOf takes it for the start of a
  // line as well. The seed is repeated so that the solutions, once parted from the exercises,
  // still show which sheet they belong to.
  return "\fSolutions\nSeed: " + to_string(seed) + "\n";
}

std::string version(std::string_view number) {
  // The literals after the number are joined by the compiler before any + is applied, so they need
  // no operator between them.
  return "velmora " + std::string(number) +
         "\n"
         "Copyright (C) 2026 The Velmora developers\n"
         "MIT License: this is free software, with ABSOLUTELY NO WARRANTY.\n";
}

std::string refusal(std::string_view why) {
  // The program's name, the hint and the line end are added here, so the reason must bring none of
  // them. The texts of badSeed, badSheetCount, badLanguage and unknownArgument are bare phrases of
  // that kind, as are missingSeedValue, echoWithSheet and scoreWithSheet.
  return "velmora: " + std::string(why) + " (velmora --help shows the usage)\n";
}

std::string badSeed(std::string_view argument) {
  // 4294967295 is the largest std::uint32_t, the type in which sheetHeader takes the seed. The
  // range is also written out in missingSeedValue and in kUsage, so a change must reach all three.
  return "invalid value in '" + std::string(argument) +
         "': N must be an integer from 0 to 4294967295";
}

std::string badSheetCount(std::string_view argument, int most) {
  // The upper limit is passed in, while kUsage has its 100 written in the text: the two must be
  // kept equal by hand.
  return "invalid value in '" + std::string(argument) + "': K must be an integer from 1 to " +
         to_string(most);
}

std::string badLanguage(std::string_view argument) {
  // The codes are spelled out, so another language means changing this text and the --lingua lines
  // of kUsage too.
  return "invalid language in '" + std::string(argument) +
         "': write --lingua=it (Italian) or --lingua=en (English)";
}

std::string unknownArgument(std::string_view argument) {
  // The quotes keep an empty argument visible, as '', and show where one with spaces begins and
  // ends.
  return "unrecognised argument: '" + std::string(argument) + "'";
}

// The examples as the system's own shell takes them (see italian.cpp).
#ifdef _WIN32
#define VELMORA_EXAMPLES                                                           \
  "  type answers.txt | .\\velmora.exe --lingua=en --echo > example.txt\n"         \
  "             a handout: the answers in the file (for instance 1 1 8 -5 4,\n"    \
  "             the conversion of -5 on 8 bits) with questions and procedures\n"   \
  "  .\\velmora.exe --lingua=en --seed=2026\n"                                     \
  "             the same series of exercises for the whole class\n"                \
  "  .\\velmora.exe --lingua=en --scheda=12 --seed=7 > sheet-7.txt\n"              \
  "             a worksheet of 12 exercises with the solutions, always the same\n" \
  "             for the seed 7\n"
#else
// A macro and not a constant, because kUsage joins it to its neighbours as adjacent literals,
// which a variable cannot do. The doubled backslashes print as \n for the shell's printf to turn
// into line ends. The answers are 1 for a conversion, 1 for decimal to 2C, 8 bits, the number -5,
// and 4 to close the program.
#define VELMORA_EXAMPLES                                                           \
  "  printf '1\\n1\\n8\\n-5\\n4\\n' | velmora --lingua=en --echo > example.txt\n"  \
  "             a handout: the conversion of -5 on 8 bits, with the answers\n"     \
  "  velmora --lingua=en --seed=2026\n"                                            \
  "             the same series of exercises for the whole class\n"                \
  "  velmora --lingua=en --scheda=12 --seed=7 > sheet-7.txt\n"                     \
  "             a worksheet of 12 exercises with the solutions, always the same\n" \
  "             for the seed 7\n"
#endif

// The view points into a single literal, which lasts as long as the program, so the catalogue can
// hold it without a copy. longestFixedLine does not measure this text, as it is listed among the
// command line's and not the dialogue's.
constexpr std::string_view kUsage =
    "Usage: velmora [--echo] [--seed=N] [--punteggio]\n"
    "       velmora --scheda[=K] [--seed=N]\n"
    "       velmora --help | --version\n"
    "\n"
    "Velmora is an interactive tutor for the arithmetic of integers in n-bit\n"
    "two's complement (2C): conversions between decimal and 2C with every\n"
    "step, sign change, column addition and subtraction with the overflow\n"
    "check, and exercises corrected with the procedure.\n"
    "\n"
    "Without arguments it starts the dialogue. Each answer is the next word\n"
    "read from standard input: several answers may share a line.\n"
    "\n"
    "Options:\n"
    "  --echo     writes each line read where it is read, so that the output\n"
    "             reads like a session at the terminal\n"
    "  --seed=N   exercises drawn from the number N (0 to 4294967295) instead\n"
    "             of the clock: same choices, same exercises for everyone\n"
    "  --punteggio\n"
    "             after each exercise the score (the exercises completed\n"
    "             successfully of those done) and, at the end, the summary by kind\n"
    "  --scheda[=K]\n"
    "             writes a worksheet to print with K exercises (1 to 100; 10\n"
    "             if omitted) and, from a new page, the solutions with the\n"
    "             procedure; the seed printed at the top makes it again\n"
    "  --lingua=L the language of the dialogue, the worksheet and this help:\n"
    "             it (Italian, the default) or en (English); goes with any use\n"
    "  --help     shows this help and exits\n"
    "  --version  shows the version and exits\n"
    "\n"
    "Examples:\n" VELMORA_EXAMPLES
    "\n"
    "Exit status:\n"
    "  0  the entry that closes the program was chosen\n"
    "  1  the input ended first\n"
    "  2  invalid argument, or a read or write error\n";

}  // namespace

// The entries must keep the order of the members in Catalogue, or the build stops. A fixed text
// left out is not an error in the language, though: its view would just be empty, so a name added
// to the lists needs its line here. The formats cannot be forgotten in this way, since the macro
// at the end writes an entry for every one. The numbers in the menus are plain text and have to
// match the choices the dialogue accepts.
const Catalogue& english() {
  static constexpr Catalogue kEnglish{
      .code = "en",
      .welcome = "\nWelcome to Velmora.\n",
      .mainMenu =
          "\n\t\t----- MENU -----\n"
          "\nChoose how to proceed:\n"
          "1) Convert a number;\n"
          "2) Perform an operation;\n"
          "3) Practise conversions or operations;\n"
          "4) Close the program.\n",
      .mainMenuRefusal = "Wrong choice! Enter it again.\n\n",
      .choicePrompt = "Enter the number of your choice --> ",
      .backHint = "\n\t[Enter -1 to go back]\n\n",
      .conversionMenuTitle = "\nWhich conversion do you want to perform?\n",
      .conversionKinds =
          "1) Decimal (integer) - two's complement (binary integer);\n"
          "2) Two's complement (binary integer) - decimal (integer);\n",
      .conversionChoicePrompt = "Conversion no. ",
      .operationKindMenu =
          "\nWhich kind of operation do you want to perform?\n"
          "1) Sign change (negation)\n"
          "2) Addition/subtraction in 2C\n",
      .operationKindRefusal = "\n !--Enter a valid number--! \n",
      .noSuchChoice = "\nERROR! The number entered matches no choice.\n\n",
      .wrongWidth =
          "\nERROR! The number of bits is outside the allowed range, enter a valid "
          "value.\n\n\n",
      .wrongNumber = "\nWrong number. Enter it again.",
      .wrongChoice = "\nWrong choice! Enter it again.\n\n",
      .conversionError = "ERROR!\n\n",
      .decimalToCa2Title = "\nConversion decimal (integer) - two's complement (binary integer)\n\n",
      .conversionWidthPrompt =
          "On how many bits do you want the conversion?\n"
          "Enter the number of bits (4, 8 or 16 bits): ",
      .decimalPrompt = "Decimal number: ",
      .ca2ToDecimalTitle =
          "\nConversion two's complement (binary integer) - decimal (integer).\n\n",
      .ca2Prompt = "Two's complement number: ",
      .signChangePrompt = "Enter a binary integer: ",
      .lowerExtremeNote =
          "NOTE: This is the lower end of the representable range: \n"
          "the result of this operation is not its opposite (which cannot \n"
          "be represented, as it lies outside the representable range) \n"
          "but the very same number. \n\n",
      .operandWidthHeading = "\nEnter the number of bits (4, 8 or 16 bits) of the operands.\n",
      .bitsPrompt = "Bits --> ",
      .operand1Prompt = "Operand 1: ",
      .operand2Prompt = "Operand 2: ",
      .operandsRefusal =
          "\nERROR! One of the two operands was not entered in binary, enter "
          "them again.\n\n",
      .operationMenu =
          "\nWhich operation do you want to perform? (Enter its number)\n"
          "1) Addition\n"
          "2) Subtraction\n"
          "\n\t[Enter -1 to enter the operands again]\n\n",
      .operationPrompt = "Operation: ",
      .additionRule =
          "\nThe addition follows the rules of binary addition.\nIf the two "
          "operands have different signs, overflow cannot occur; \nif they have the "
          "same sign, overflow can occur: \nif the result's sign differs from the "
          "operands' sign, there was overflow.\n\n",
      .subtractionRule =
          "\nThe subtraction takes several steps:\n"
          "1) the two's complement (negation) of the subtrahend;\n"
          "2) the result of step (1) is added to the minuend.\n"
          "This gives the result of the subtraction.\n"
          "As for overflow, if the two operands have the same sign, "
          "overflow cannot occur;\nif their signs differ, overflow "
          "can occur:\nif the result's sign differs from the first operand's, there is "
          "overflow\n\n",
      .overflowNone = "No overflow",
      .additionOverflow =
          "Overflow: the operands have the same sign and the result has the opposite sign",
      .subtractionOverflow = "Overflow: the result's sign differs from the first operand's sign",
      .exerciseMenu = "\nWhat do you want to practise?\n1) Conversions;\n2) Operations.\n",
      .exercisePrompt = "Exercise: ",
      .exerciseRefusal = "\nWrong choice, enter it again.\n\n",
      .conversionExerciseTitle = "\nWhich conversion do you want to practise?\n",
      .exerciseWidthPrompt =
          "\nEnter the number of bits (4, 8 or 16 bits) to use in the conversion: ",
      .decimalToCa2ExerciseTitle =
          "\nEx. Conversion decimal (integer) - two's complement (binary integer)\n\n",
      .ca2ToDecimalExerciseTitle =
          "\nEx. Conversion two's complement (binary integer) - decimal (integer)\n\n",
      .exerciseError = "\n\t--- ERROR! ---\n\n",
      .answerHeading = "Enter the answer:\n",
      .rightAnswer = "\nRight answer. Exercise completed successfully!\n\n",
      .wrongAnswer = "\nWrong result! Here is the correct procedure:\n\n",
      .operationExerciseMenu =
          "\nWhich operation do you want to perform?\n1) Addition;\n"
          "2) Subtraction;\n3) Sign change (negation).\n",
      .resultRight = "Right result!\n",
      .overflowQuestion = "If there is overflow type 1, otherwise 0.",
      .exerciseDone = "Exercise completed successfully!\n",
      .wrongOverflowReply = "Wrong choice!\n",
      .wrongResult = "Wrong result! Here is the correct procedure: \n",
      .operandWidthExercisePrompt = "Enter the number of bits (4, 8 or 16 bits) of the operands: ",
      .enterResult = "Enter the result\n",
      .signChangeBitsPrompt = "Enter the number of bits: 4, 8 or 16 -> ",
      .signChangeExerciseTitle = "\nEx. Sign Change (Negation)\n\n",
      .decimalToCa2Heading = "\n--- PROCEDURE: DEC-2C CONVERSION ---\n\n",
      .stepOne = "\t--- Step 1 ---\n",
      .stepTwo = "\t--- Step 2 ---\n",
      .absoluteValueBinaryHeading =
          "\t--- PROCEDURE: DEC-BIN CONVERSION OF THE ABSOLUTE VALUE ---\n\n",
      .ca2ToDecimalHeading = "\n--- PROCEDURE: 2C-DEC CONVERSION ---\n\n",
      .signChangeHeading = "--- PROCEDURE: SIGN CHANGE (NEGATION) ---",
      .absoluteValueHeading = "\t--- PROCEDURE: ABSOLUTE VALUE ---\n\n",
      .carryLabel = "'CARRY': ",
      .operand1Label = "'OPERAND 1': ",
      .operand2Label = "'OPERAND 2': ",
      .resultLabel = "'RESULT: ",
      .subtractionStepOne = "Step (1) of the operation:\n\n",
      .subtractionStepTwo = "Finally, step (2)\n\n",
      .sheetDecimalToCa2 = "Conversion from decimal to 2C",
      .sheetCa2ToDecimal = "Conversion from 2C to decimal",
      .sheetSignChange = "Sign change",
      .sheetAddition = "Addition",
      .sheetSubtraction = "Subtraction",
      .sheetAnswerLabel = "Answer: ",
      .sheetProcedureLabel = "Procedure:\n",
      .summaryHeading = "\nExercise summary\n",
      .summaryDecimalToCa2 = "Decimal (integer) - two's complement (binary integer)",
      .summaryCa2ToDecimal = "Two's complement (binary integer) - decimal (integer)",
      .summaryAddition = "Addition",
      .summarySubtraction = "Subtraction",
      .summarySignChange = "Sign change (negation)",
      .usage = kUsage,
      .missingSeedValue =
          "missing value in '--seed': write --seed=N, with N an integer from 0 to 4294967295",
      .echoWithSheet = "'--echo' does not go with --scheda, which reads no input",
      .scoreWithSheet = "'--punteggio' does not go with --scheda, which marks no answers",
      .writeFailure = "error writing to standard output",
      .readFailure = "error reading from standard input",
#define VELMORA_FORMAT_ENTRY(name, type) .name = name,
      VELMORA_FORMATS(VELMORA_FORMAT_ENTRY)
#undef VELMORA_FORMAT_ENTRY
  };
  // The catalogue is a static constant built at compile time, so the reference holds until the
  // program ends, as a Binding that keeps its address needs, and threads can share it because
  // nothing changes it.
  return kEnglish;
}

}  // namespace language
