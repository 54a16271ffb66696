// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Every word Velmora says, one catalogue per language. The catalogue sits
// below the number model, which prints the procedures, so that every layer
// that prints can read it. A session binds its language once, as it binds
// its streams and its generator; with none bound, Velmora speaks Italian.
//
// A fixed text is printed as it stands, line ends and tabs included. A text
// built around numbers or bit strings is a format: a function of its values,
// so that each language places them where its grammar wants them and no
// screen glues words and numbers together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

// The fixed texts of the dialogue: menus, prompts, refusals, headings.
// clang-format off
#define VELMORA_DIALOGUE_TEXTS(X) \
  X(welcome) X(mainMenu) X(mainMenuRefusal) X(choicePrompt) X(backHint) X(conversionMenuTitle) \
  X(conversionKinds) X(conversionChoicePrompt) X(operationKindMenu) X(operationKindRefusal) \
  X(noSuchChoice) X(wrongWidth) X(wrongNumber) X(wrongChoice) X(conversionError) \
  X(decimalToCa2Title) X(conversionWidthPrompt) X(decimalPrompt) X(ca2ToDecimalTitle) \
  X(ca2Prompt) X(signChangePrompt) X(lowerExtremeNote) X(operandWidthHeading) X(bitsPrompt) \
  X(operand1Prompt) X(operand2Prompt) X(operandsRefusal) X(operationMenu) X(operationPrompt) \
  X(additionRule) X(subtractionRule) X(overflowNone) X(additionOverflow) X(subtractionOverflow) \
  X(exerciseMenu) X(exercisePrompt) X(exerciseRefusal) X(conversionExerciseTitle) \
  X(exerciseWidthPrompt) X(decimalToCa2ExerciseTitle) X(ca2ToDecimalExerciseTitle) \
  X(exerciseError) X(answerHeading) X(rightAnswer) X(wrongAnswer) X(operationExerciseMenu) \
  X(resultRight) X(overflowQuestion) X(exerciseDone) X(wrongOverflowReply) X(wrongResult) \
  X(operandWidthExercisePrompt) X(enterResult) X(signChangeBitsPrompt) \
  X(signChangeExerciseTitle) X(decimalToCa2Heading) X(stepOne) X(stepTwo) \
  X(absoluteValueBinaryHeading) X(ca2ToDecimalHeading) X(signChangeHeading) \
  X(absoluteValueHeading) X(carryLabel) X(operand1Label) X(operand2Label) X(resultLabel) \
  X(subtractionStepOne) X(subtractionStepTwo) X(sheetDecimalToCa2) X(sheetCa2ToDecimal) \
  X(sheetSignChange) X(sheetAddition) X(sheetSubtraction) X(sheetAnswerLabel) \
  X(sheetProcedureLabel) X(summaryHeading) X(summaryDecimalToCa2) X(summaryCa2ToDecimal) \
  X(summaryAddition) X(summarySubtraction) X(summarySignChange)
// clang-format on

// The fixed texts of the command line and of the streams' failures.
#define VELMORA_COMMAND_LINE_TEXTS(X) \
  X(usage) X(missingSeedValue) X(echoWithSheet) X(scoreWithSheet) X(writeFailure) X(readFailure)

// The formats, each with its type.
#define VELMORA_FORMATS(X)                                                                   \
  X(divisionStep, std::string(int dividend, int quotient, int remainder))                    \
  X(binaryResult, std::string(int value, const std::string& bits))                           \
  X(weightedSum, std::string(std::uint64_t sum))                                             \
  X(signChangeResult, std::string(const std::string& bits, const std::string& negated))      \
  X(decimalToCa2Result, std::string(std::int64_t value, const std::string& bits))            \
  X(ca2ToDecimalResult, std::string(const std::string& bits, std::int64_t value))            \
  X(subtractionRecap, std::string(const std::string& minuend, const std::string& subtrahend, \
                                  const std::string& difference))                            \
  X(rangeRefusal, std::string(std::int64_t lower, std::int64_t upper))                       \
  X(tooLongRefusal, std::string(std::size_t bits))                                           \
  X(operandsHeader, std::string(int width))                                                  \
  X(operandsEcho, std::string(const std::string& first, const std::string& second))          \
  X(decimalToCa2Question, std::string(std::int64_t value))                                   \
  X(ca2ToDecimalQuestion, std::string(const std::string& bits))                              \
  X(signChangeQuestion, std::string(const std::string& bits))                                \
  X(scoreLine, std::string(int successes, int done))                                         \
  X(summaryLine, std::string(std::string_view kind, int successes, int done))                \
  X(totalLine, std::string(int successes, int done))                                         \
  X(sheetTitle, std::string(std::string_view kind, int width))                               \
  X(sheetHeader, std::string(std::uint32_t seed, int count))                                 \
  X(sheetSolutionsHeading, std::string(std::uint32_t seed))                                  \
  X(version, std::string(std::string_view number))                                           \
  X(refusal, std::string(std::string_view why))                                              \
  X(badSeed, std::string(std::string_view argument))                                         \
  X(badSheetCount, std::string(std::string_view argument, int most))                         \
  X(badLanguage, std::string(std::string_view argument))                                     \
  X(unknownArgument, std::string(std::string_view argument))

namespace language {

struct Catalogue {
  // "it" or "en", as --lingua names the language.
  std::string_view code;
#define VELMORA_FIXED_MEMBER(name) std::string_view name;
  VELMORA_DIALOGUE_TEXTS(VELMORA_FIXED_MEMBER)
  VELMORA_COMMAND_LINE_TEXTS(VELMORA_FIXED_MEMBER)
#undef VELMORA_FIXED_MEMBER
#define VELMORA_FORMAT_MEMBER(name, type) std::add_pointer_t<type> name;
  VELMORA_FORMATS(VELMORA_FORMAT_MEMBER)
#undef VELMORA_FORMAT_MEMBER
};

const Catalogue& italian();
const Catalogue& english();

// The catalogue --lingua=CODE asks for, or nullptr for a code this program
// does not speak: defined by every_language.cpp, or, in the browser's
// Italian program, by italian_alone.cpp.
const Catalogue* named(std::string_view code);

// The catalogue in force: the innermost binding's, Italian with none.
const Catalogue& inForce();

// Makes `catalogue` the one in force for as long as it lives. Bindings nest
// and are released innermost first, each restoring the one it replaced;
// what is in force is the thread's own.
class Binding {
 public:
  explicit Binding(const Catalogue& catalogue);
  ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

 private:
  const Catalogue* saved_;
};

// The width in columns of the longest line among the dialogue's fixed
// texts, a tab taking the line to the next multiple of 8: what a terminal
// must hold to show every menu and heading unbroken.
std::size_t longestFixedLine(const Catalogue& catalogue);

}  // namespace language

// What the printing code calls: the catalogue in force.
inline const language::Catalogue& texts() {
  return language::inForce();
}
