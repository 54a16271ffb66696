// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The browser edition's tutor links no worksheet: it knows no --scheda, in
// any of its spellings, and says so as it does of any argument it does not
// know, in the language asked for; everything else it parses as before.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "command_line.h"
#include "exercises/worksheet.h"
#include "language/catalogue.h"

namespace {

std::variant<Options, std::string> parsed(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "velmora");
  return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(NoSheets, TheTutorWritesNone) {
  EXPECT_EQ(worksheetWriter(), nullptr);
}

TEST(NoSheets, EverySheetOptionIsAnUnknownArgument) {
  struct Case {
    std::vector<const char*> arguments;
    const char* refused;
    const language::Catalogue& words;
  };
  const Case cases[] = {
      {{"--scheda"}, "--scheda", language::italian()},
      {{"--scheda=3"}, "--scheda=3", language::italian()},
      {{"--scheda=0"}, "--scheda=0", language::italian()},
      {{"--seed=4", "--scheda=100"}, "--scheda=100", language::italian()},
      {{"--scheda", "--echo"}, "--scheda", language::italian()},
      {{"--scheda=3", "--lingua=en"}, "--scheda=3", language::english()},
  };
  for (const Case& c : cases) {
    const auto result = parsed(c.arguments);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.refused;
    EXPECT_EQ(std::get<std::string>(result), c.words.refusal(c.words.unknownArgument(c.refused)));
  }
}

TEST(NoSheets, TheRestOfTheCommandLineIsUnchanged) {
  const auto result = parsed({"--seed=7", "--punteggio", "--lingua=en"});
  ASSERT_TRUE(std::holds_alternative<Options>(result));
  const auto& options = std::get<Options>(result);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_TRUE(options.score);
  EXPECT_FALSE(options.sheet);
  EXPECT_EQ(options.language, &language::english());
}

}  // namespace
