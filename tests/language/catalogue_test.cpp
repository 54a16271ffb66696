// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The two catalogues side by side: every Italian text has its English one,
// laid out line for line, and every format puts the same values in the
// same order in both languages.
#include "language/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using language::Catalogue;

// Holds the Italian and English catalogues against each other through the lists that declare their
// members. The VELMORA_*_TEXTS macros expand one set of checks per fixed text, so a text added to
// a list is checked without touching this code. Formats need arguments, so formatCases() calls
// each with sample values, and a separate test fails when that table and VELMORA_FORMATS disagree.
// Results are compared by layoutOf for their shape and by valuesOf for the numbers in them. The
// last tests cover lookup by code, nested bindings and the measuring of the longest line.
std::size_t countOf(std::string_view text, char c) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

// The line ends, tabs and form feeds of a text, and the blank lines that
// open and close it: what must not change from one language to the other.
std::string layoutOf(std::string_view text) {
  // Gives line ends/tabs/form feeds/opening blank lines/closing blank lines. For "\n\tA\n\n" the
  // first other character is at 1 and the last at 2 of 5, so the result is "3/1/0/1/2". A text of
  // line ends alone has no such character: all of them count as opening and none as closing, so
  // "\n\n" gives "2/0/0/2/0".
  const auto opening = text.find_first_not_of('\n');
  const auto closing = text.find_last_not_of('\n');
  return std::to_string(countOf(text, '\n')) + "/" + std::to_string(countOf(text, '\t')) + "/" +
         std::to_string(countOf(text, '\f')) + "/" +
         std::to_string(opening == std::string_view::npos ? text.size() : opening) + "/" +
         std::to_string(closing == std::string_view::npos ? 0 : text.size() - 1 - closing);
}

TEST(Catalogue, EveryItalianFixedTextHasItsOwnEnglishOne) {
  const Catalogue& it = language::italian();
  const Catalogue& en = language::english();
// Expanded once for each name in the list: it.name picks the member and #name spells it in the
// message. The macro is undefined after use because the next list redefines it with other checks.
#define VELMORA_COMPARE(name)                                      \
  EXPECT_FALSE(it.name.empty()) << "Italian lacks " #name;         \
  EXPECT_FALSE(en.name.empty()) << "English lacks " #name;         \
  EXPECT_NE(en.name, it.name) << #name " is left in Italian";      \
  EXPECT_EQ(layoutOf(en.name), layoutOf(it.name)) << #name         \
      ": the English text must have the Italian one's line ends, " \
      "tabs and blank lines";
  // Dialogue texts must match in the whole layout; the command-line texts after them only in their
  // number of line ends, so their tabs and blank edges may differ.
  VELMORA_DIALOGUE_TEXTS(VELMORA_COMPARE)
#undef VELMORA_COMPARE
#define VELMORA_COMPARE(name)                                 \
  EXPECT_FALSE(it.name.empty()) << "Italian lacks " #name;    \
  EXPECT_FALSE(en.name.empty()) << "English lacks " #name;    \
  EXPECT_NE(en.name, it.name) << #name " is left in Italian"; \
  EXPECT_EQ(countOf(en.name, '\n'), countOf(it.name, '\n')) << #name;
  VELMORA_COMMAND_LINE_TEXTS(VELMORA_COMPARE)
#undef VELMORA_COMPARE
}

TEST(Catalogue, EveryFormatIsThereInBothLanguages) {
  // A format absent from a catalogue is reported here by name; the comparison of values further
  // down calls each one without looking.
  for (const Catalogue* catalogue : {&language::italian(), &language::english()}) {
#define VELMORA_PRESENT(name, type) EXPECT_NE(catalogue->name, nullptr) << #name;
    VELMORA_FORMATS(VELMORA_PRESENT)
#undef VELMORA_PRESENT
  }
}

// The numbers and bit strings of a text, in order.
std::vector<std::string> valuesOf(const std::string& text) {
  // A sign belongs to the number only when it touches the digits: "7 -5" gives 7 and -5, while "7
  // - 5" gives 7 and 5. A hyphen set against a number in one language alone therefore counts as a
  // difference.
  static const std::regex value("[-+]?[0-9]+");
  std::vector<std::string> values;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), value);
       it != std::sregex_iterator(); ++it) {
    // Kept as text, not converted, so leading zeros matter: 0110 and 110 are different bit
    // strings.
    values.push_back(it->str());
  }
  return values;
}

struct FormatCase {
  // Must be spelled as in VELMORA_FORMATS, because the coverage test compares these names with
  // that list.
  const char* name;
  // Calls the format with fixed sample values, so the catalogue passed in is all that differs
  // between two calls.
  std::function<std::string(const Catalogue&)> format;
  // Texts of symbols alone read the same in both languages.
  bool sameInBoth = false;
};

// One row per format. Where a format takes a title or a label, the row passes the one from the
// same catalogue c, so no word of one language ends up inside the other's sentence.
const std::vector<FormatCase>& formatCases() {
  static const std::vector<FormatCase> cases{
      {"divisionStep", [](const Catalogue& c) { return c.divisionStep(13, 6, 1); }, true},
      {"binaryResult", [](const Catalogue& c) { return c.binaryResult(13, "1101"); }, true},
      {"weightedSum", [](const Catalogue& c) { return c.weightedSum(27854); }},
      {"signChangeResult", [](const Catalogue& c) { return c.signChangeResult("0110", "1010"); },
       true},
      {"decimalToCa2Result", [](const Catalogue& c) { return c.decimalToCa2Result(-5, "1011"); }},
      {"ca2ToDecimalResult", [](const Catalogue& c) { return c.ca2ToDecimalResult("1011", -5); }},
      {"subtractionRecap",
       [](const Catalogue& c) { return c.subtractionRecap("0111", "1111", "1000"); }},
      {"rangeRefusal", [](const Catalogue& c) { return c.rangeRefusal(-128, 127); }},
      {"tooLongRefusal", [](const Catalogue& c) { return c.tooLongRefusal(64); }},
      {"operandsHeader", [](const Catalogue& c) { return c.operandsHeader(16); }},
      {"operandsEcho", [](const Catalogue& c) { return c.operandsEcho("0111", "1111"); }, true},
      {"decimalToCa2Question", [](const Catalogue& c) { return c.decimalToCa2Question(-117); }},
      {"ca2ToDecimalQuestion", [](const Catalogue& c) { return c.ca2ToDecimalQuestion("0110"); }},
      {"signChangeQuestion", [](const Catalogue& c) { return c.signChangeQuestion("0110"); }, true},
      {"scoreLine", [](const Catalogue& c) { return c.scoreLine(3, 5); }},
      {"summaryLine", [](const Catalogue& c) { return c.summaryLine(c.summaryAddition, 2, 4); }},
      {"totalLine", [](const Catalogue& c) { return c.totalLine(7, 9); }},
      {"sheetTitle", [](const Catalogue& c) { return c.sheetTitle(c.sheetAddition, 8); }},
      {"sheetHeader", [](const Catalogue& c) { return c.sheetHeader(4294967295U, 100); }},
      {"sheetSolutionsHeading", [](const Catalogue& c) { return c.sheetSolutionsHeading(7); }},
      {"version", [](const Catalogue& c) { return c.version("1.2.3"); }},
      {"refusal", [](const Catalogue& c) { return c.refusal("--x"); }},
      {"badSeed", [](const Catalogue& c) { return c.badSeed("--seed=-1"); }},
      {"badSheetCount", [](const Catalogue& c) { return c.badSheetCount("--scheda=101", 100); }},
      {"badLanguage", [](const Catalogue& c) { return c.badLanguage("--lingua=fr"); }},
      {"unknownArgument", [](const Catalogue& c) { return c.unknownArgument("-h"); }},
  };
  return cases;
}

// The notation for two's complement is a word of its language, not a value.
std::string withoutNotation(std::string text) {
  // Without this the 2 of the notation would count as a number, and its place in the sentence may
  // differ: "1011 in Ca2" would give 1011, 2 but "2C 1011" would give 2, 1011.
  return std::regex_replace(text, std::regex("Ca2|CA2|2C"), "");
}

TEST(Catalogue, EveryFormatSaysTheSameValuesInBothLanguages) {
  for (const FormatCase& row : formatCases()) {
    const std::string it = row.format(language::italian());
    const std::string en = row.format(language::english());
    EXPECT_EQ(valuesOf(withoutNotation(en)), valuesOf(withoutNotation(it))) << row.name;
    EXPECT_EQ(layoutOf(en), layoutOf(it)) << row.name;
    // The flag binds both ways: a marked row must stay identical, and an unmarked one must differ,
    // so translating a text of symbols means clearing its flag.
    if (row.sameInBoth) {
      EXPECT_EQ(en, it) << row.name;
    } else {
      EXPECT_NE(en, it) << row.name << " is left in Italian";
    }
  }
}

TEST(Catalogue, TheFormatsTableCoversEveryFormat) {
  std::vector<std::string> listed;
#define VELMORA_NAME(name, type) listed.emplace_back(#name);
  VELMORA_FORMATS(VELMORA_NAME)
#undef VELMORA_NAME
  std::vector<std::string> tested;
  for (const FormatCase& row : formatCases()) {
    tested.emplace_back(row.name);
  }
  // Sorting lets the table keep any order. Whole lists are compared, so a missing row, a leftover
  // one and one entered twice all fail.
  std::sort(listed.begin(), listed.end());
  std::sort(tested.begin(), tested.end());
  EXPECT_EQ(tested, listed);
}

TEST(Catalogue, IsNamedByTheCodesOfLingua) {
  // Addresses are compared: a lookup must return the catalogue itself, not an equal copy.
  EXPECT_EQ(language::named("it"), &language::italian());
  EXPECT_EQ(language::named("en"), &language::english());
  // Only the exact code counts: other case, a trailing space, a prefix and the empty string all
  // give null.
  for (const char* unknown : {"", "EN", "fr", "en ", "english", "i"}) {
    EXPECT_EQ(language::named(unknown), nullptr) << unknown;
  }
}

TEST(Catalogue, BindingsNestAndItalianIsTheDefault) {
  // Nothing is bound yet, so this is the default; the closing check expects it again once both
  // scopes have ended.
  EXPECT_EQ(&texts(), &language::italian());
  {
    const language::Binding outer(language::english());
    EXPECT_EQ(&texts(), &language::english());
    {
      const language::Binding inner(language::italian());
      EXPECT_EQ(&texts(), &language::italian());
    }
    EXPECT_EQ(&texts(), &language::english());
  }
  EXPECT_EQ(&texts(), &language::italian());
}

TEST(Catalogue, LongestFixedLineCountsTabsToTheNextStopOfEight) {
  // Value-initialised, so the texts not set below are empty and add no width.
  Catalogue fixture{};
  fixture.mainMenu = "\n\t\t----- MENU -----\n";  // 16 + 16
  fixture.backHint = "abc\tde\n";                 // 8 + 2
  static const std::string kUsage(200, 'u');
  fixture.usage = kUsage;  // not the dialogue's
  // The menu line wins: two tabs reach column 16 and its 16 characters end at 32, past the 10 of
  // backHint. The 200 columns of usage would win if it were measured.
  EXPECT_EQ(language::longestFixedLine(fixture), 32U);
  fixture.welcome = "\f0123456789012345678901234567890123";  // a form feed starts a line
  // The 34 digits beat 32; counting the form feed as a column would give 35.
  EXPECT_EQ(language::longestFixedLine(fixture), 34U);
}

}  // namespace
