// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Words far longer than the memory velmora may use: each is read to its end
// without being kept, and the prompt that asked for it answers as it would
// any word too long or not binary. Runs under an address-space limit that a
// stored copy of the word could not fit in.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "support/launcher.h"
#include "support/visible.h"
#include "temp_file.h"

namespace hardening {
namespace {

#ifdef VELMORA_UNDER_SANITIZERS
// The sanitizers reserve far more address space than any useful limit; there
// the words only outgrow what the dialogue keeps, and memory goes unchecked.
constexpr std::size_t kAddressSpaceLimit = 0;
constexpr std::size_t kHuge = std::size_t{1} << 20;
#elif defined(VELMORA_UNDER_EMULATOR)
// A cross-built velmora under qemu-user reads each byte through emulated code,
// too slowly for 128 MiB; the native suites check the memory bound of the same
// code, and here the words still outgrow what the dialogue keeps.
constexpr std::size_t kAddressSpaceLimit = std::size_t{64} << 20;
constexpr std::size_t kHuge = std::size_t{1} << 20;
#else
constexpr std::size_t kAddressSpaceLimit = std::size_t{64} << 20;
constexpr std::size_t kHuge = std::size_t{128} << 20;  // ones in a word: twice the limit
#endif
constexpr std::size_t kKept = 1024;  // longest word the dialogue keeps

struct LongWord {
  const char* name;
  const char* before;  // answers that lead to the prompt
  std::size_t ones;    // the word: this many '1's...
  const char* tail;    // ...then these characters
  const char* after;   // answers that finish the dialogue with the quit entry
  std::string expected;
};

const std::string kRepeatPrompt = "Reinseriscilo.\n\n";

const LongWord kLongWords[] = {
    {"TwosComplementToDecimal", "1 2 ", kHuge, "", " 1011 4\n",
     "Numero Compl. a 2: \nNumero troppo lungo: il massimo consentito e' 64 bit. " + kRepeatPrompt +
         "Numero Compl. a 2: "},
    {"TwosComplementToDecimalNotBinary", "1 2 ", kHuge, "2", " 1011 4\n",
     "Numero Compl. a 2: \nNumero errato. " + kRepeatPrompt + "Numero Compl. a 2: "},
    {"SignChange", "2 1 ", kHuge, "", " 0110 4\n",
     "Inserisci un intero binario: \nNumero troppo lungo: il massimo consentito e' 1024 bit. " +
         kRepeatPrompt + "Inserisci un intero binario: "},
    {"SignChangeOneBitTooMany", "2 1 ", kKept + 1, "", " 0110 4\n",
     "Inserisci un intero binario: \nNumero troppo lungo: il massimo consentito e' 1024 bit. " +
         kRepeatPrompt + "Inserisci un intero binario: "},
    {"SignChangeLongestKept", "2 1 ", kKept, "", " 4\n",
     "n: " + std::string(kKept, '1') + " --> -n: " + std::string(kKept - 1, '0') + "1\n"},
    {"Operand", "2 2 4 ", kHuge, "", " 0001 1 4\n", "OP1: 1111\nOP2: 0001\n"},
    {"OperandNotBinary", "2 2 4 ", kHuge, "2", " 0001 0111 0001 1 4\n",
     "ERRORE! Uno dei due operandi non e' stato inserito in codice binario, reinseriscili."},
    {"ExerciseAnswer", "3 2 3 4 ", kHuge, "", " 4\n",
     "-n: \nRisultato errato! Ecco il procedimento corretto:"},
};

// Names the case in gtest's messages instead of dumping its bytes.
void PrintTo(const LongWord& testCase, std::ostream* os) {
  *os << testCase.name;
}

// Types the dialogue into `fd`, making the long word on the fly.
bool typeDialogue(int fd, const LongWord& word) {
  const std::string ones(std::size_t{1} << 20, '1');
  bool open = launcher::feed(fd, word.before);
  for (std::size_t left = word.ones; open && left > 0;) {
    const std::size_t chunk = std::min(left, ones.size());
    open = launcher::feed(fd, std::string_view(ones).substr(0, chunk));
    left -= chunk;
  }
  return open && launcher::feed(fd, word.tail) && launcher::feed(fd, word.after);
}

std::string lastBytes(const std::string& text, std::size_t count) {
  return text.size() <= count ? text : "..." + text.substr(text.size() - count);
}

class LongWordAnswer : public testing::TestWithParam<LongWord> {};

TEST_P(LongWordAnswer, IsHandledInBoundedMemory) {
  const LongWord& word = GetParam();
  TempFile output;
  TempFile errors;
  launcher::Pipe input;
  launcher::Command command{{VELMORA_BINARY}};
  command.input = input.readEnd();
  command.output = output.fd();
  command.errors = errors.fd();
  command.addressSpaceLimit = kAddressSpaceLimit;
  launcher::Child child(command);
  input.closeReadEnd();
  const bool typedAll = typeDialogue(input.writeEnd(), word);
  input.closeWriteEnd();
  const launcher::Ending ending = child.wait();

  const std::string shown = output.contents();
  EXPECT_TRUE(typedAll) << "velmora stopped reading before the dialogue was typed";
  EXPECT_EQ(ending.describe(), "exit status 0");
  EXPECT_EQ(errors.contents(), "") << "standard error, shown:\n" << visible(errors.contents());
  EXPECT_NE(shown.find(word.expected), std::string::npos)
      << "expected to see:\n"
      << visible(word.expected) << "\nthe output ends with:\n"
      << visible(lastBytes(shown, 3000));
}

INSTANTIATE_TEST_SUITE_P(Velmora, LongWordAnswer, testing::ValuesIn(kLongWords),
                         [](const testing::TestParamInfo<LongWord>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace hardening
