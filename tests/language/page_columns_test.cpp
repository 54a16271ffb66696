// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The browser page sizes its type for the dialogue's longest fixed line
// without reading the dialogue: it keeps each language's width in columns
// (LONGEST_LINES in web/page/velmora-page-texts.js). Here each is checked
// against what the catalogue measures, so a longer text in a catalogue fails
// until the page's number follows.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "language/catalogue.h"

namespace {

std::string pageTexts() {
  std::ifstream file(VELMORA_TRANSCRIPTS "/../../web/page/velmora-page-texts.js");
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(PageColumns, EachLanguagesLongestLineIsTheCataloguesOwn) {
  const std::string page = pageTexts();
  std::smatch found;
  ASSERT_TRUE(
      std::regex_search(page, found, std::regex(R"(LONGEST_LINES = \{ it: (\d+), en: (\d+) \})")))
      << "LONGEST_LINES is not in the page's texts";
  EXPECT_EQ(std::stoul(found[1]), language::longestFixedLine(language::italian()));
  EXPECT_EQ(std::stoul(found[2]), language::longestFixedLine(language::english()));
}

}  // namespace
