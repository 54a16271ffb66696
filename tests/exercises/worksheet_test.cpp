// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The worksheet's key, read back from the printed text and judged by a
// two's-complement model of its own: every answer, every overflow verdict
// and the result each procedure ends with, over many seeds. Then the sheet's
// shape: the header, one form feed before the key, the kinds and widths,
// no exercise twice, and the same text for the same seed.
#include "exercises/worksheet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "number/random_generator.h"
#include "support/numbers.h"

namespace {

// An addition's verdict names both operands, since only operands of one sign can overflow; the
// subtraction text below names just the first. checkEntry compares the whole line, so the wording
// matters.
const std::string kAdditionOverflow =
    "Overflow presente: il risultato ha segno discorde con gli operandi concordi";
const std::string kSubtractionOverflow =
    "Overflow presente: il risultato ha segno discorde con il primo operando";

// Blank lines are kept as empty strings, and a newline at the very end adds no extra line.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The value of a two's-complement bit string.
std::int64_t valueOf(const std::string& bits) {
  std::int64_t value = 0;
  for (const char bit : bits) {
    value = value * 2 + (bit == '1' ? 1 : 0);
  }
  // The loop reads the bits as unsigned; a leading 1 then takes off 2^size. For 1011 that is 11 -
  // 16 = -5. The string must not be empty, which the [01]+ patterns in checkEntry ensure.
  return bits.front() == '1' ? value - (std::int64_t{1} << bits.size()) : value;
}

bool fits(std::int64_t value, int width) {
  // With width 4, half is 8, so -8 to 7 fit and 8 does not.
  const std::int64_t half = std::int64_t{1} << (width - 1);
  return value >= -half && value < half;
}

// One solved exercise as the key prints it.
struct KeyEntry {
  std::string title;
  int width = 0;
  std::string answerLine;
  std::string verdict;
  std::vector<std::string> procedure;
};

// The entries of the key, numbered from 1.
std::map<int, KeyEntry> keyOf(const std::string& key) {
  static const std::regex heading(R"((\d+)\. (.*) su (\d+) bit)");
  std::map<int, KeyEntry> entries;
  // Points into the map; inserting later entries does not move the nodes of a std::map, so it
  // stays valid until the next heading replaces it.
  KeyEntry* entry = nullptr;
  bool inProcedure = false;
  for (const std::string& line : linesOf(key)) {
    std::smatch match;
    // Tested before inProcedure, because only a new heading ends a procedure. The cheap suffix
    // test spares most lines the regex. A number printed twice would reuse its entry and leave the
    // map smaller than the callers expect.
    if (line.ends_with(" bit") && std::regex_match(line, match, heading)) {
      entry = &entries[std::stoi(match[1])];
      entry->title = match[2];
      entry->width = std::stoi(match[3]);
      inProcedure = false;
    } else if (entry == nullptr) {
      // Whatever precedes the first heading, such as the key's own title and seed, belongs to no
      // entry.
      continue;
    } else if (inProcedure) {
      // Once the procedure has begun, its lines are taken whole, so one that starts with "Overflow
      // " cannot replace the verdict.
      entry->procedure.push_back(line);
    } else if (line.starts_with("Risposta: ")) {
      entry->answerLine = line.substr(10);
    } else if (line.starts_with("Overflow ")) {
      entry->verdict = line;
    } else if (line == "Procedimento:") {
      inProcedure = true;
    }
  }
  // The blank lines between two entries are no part of the procedure.
  for (auto& [number, solved] : entries) {
    // checkEntry compares the procedure's last line with the answer, so a trailing blank line left
    // here would make it fail.
    while (!solved.procedure.empty() && solved.procedure.back().empty()) {
      solved.procedure.pop_back();
    }
  }
  return entries;
}

bool procedureHas(const KeyEntry& entry, const std::string& line) {
  for (const std::string& printed : entry.procedure) {
    if (printed == line) {
      return true;
    }
  }
  return false;
}

// Judges one key entry by the model; returns the kind it was.
std::string checkEntry(int number, const KeyEntry& entry) {
  SCOPED_TRACE("exercise " + std::to_string(number) + ": " + entry.answerLine);
  const int w = entry.width;
  EXPECT_TRUE(w == 4 || w == 8 || w == 16);
  // Each pattern must match the whole answer line, and their fixed parts differ, so at most one
  // branch below applies. The branch taken also settles which title the entry must carry.
  static const std::regex toCa2(R"(Dec: (-?\d+) --> Ca2: ([01]+))");
  static const std::regex toDecimal(R"(Ca2: ([01]+) --> Dec: (-?\d+))");
  static const std::regex signChange(R"(n: ([01]+) --> -n: ([01]+))");
  static const std::regex operation(R"(([01]+) ([+-]) ([01]+) = ([01]+))");
  std::smatch m;
  // The match results hold iterators into this string, so it is bound by reference to the entry,
  // which outlives them.
  const std::string& line = entry.answerLine;
  if (std::regex_match(line, m, toCa2)) {
    const std::int64_t value = std::stoll(m[1]);
    EXPECT_TRUE(fits(value, w));
    EXPECT_EQ(m[2], twosComplement(value, w));
    EXPECT_EQ(entry.procedure.back(), line);
    EXPECT_EQ(entry.title, "Conversione da decimale a Ca2");
    return "decimal to ca2";
  }
  if (std::regex_match(line, m, toDecimal)) {
    EXPECT_EQ(m[1].length(), w);
    EXPECT_EQ(std::stoll(m[2]), valueOf(m[1]));
    EXPECT_EQ(entry.procedure.back(), line);
    EXPECT_EQ(entry.title, "Conversione da Ca2 a decimale");
    return "ca2 to decimal";
  }
  if (std::regex_match(line, m, signChange)) {
    EXPECT_EQ(m[1].length(), w);
    EXPECT_EQ(m[2], twosComplement(-valueOf(m[1]), w));
    EXPECT_EQ(entry.procedure.back(), line);
    EXPECT_EQ(entry.title, "Cambiamento del segno");
    return "sign change";
  }
  if (std::regex_match(line, m, operation)) {
    const std::string a = m[1];
    const std::string b = m[3];
    const bool addition = m[2] == "+";
    EXPECT_EQ(a.size(), static_cast<std::size_t>(w));
    EXPECT_EQ(b.size(), static_cast<std::size_t>(w));
    // Computed in 64 bits, far wider than the sheet's widths, so the exact result is known even
    // when it does not fit. For 0111 + 0001 on 4 bits it is 8, beyond 7, and the verdict must be
    // the overflow text.
    const std::int64_t exact = addition ? valueOf(a) + valueOf(b) : valueOf(a) - valueOf(b);
    EXPECT_EQ(m[4], twosComplement(exact, w));
    const std::string overflow = addition ? kAdditionOverflow : kSubtractionOverflow;
    EXPECT_EQ(entry.verdict, fits(exact, w) ? "Overflow assente" : overflow);
    // The column addition ends in the result; a subtraction recaps it.
    EXPECT_TRUE(procedureHas(entry, "'RISULTATO: \t" + std::string(m[4])));
    if (!addition) {
      EXPECT_EQ(entry.procedure.back(), "Ricapitolando:\t" + line);
    }
    EXPECT_EQ(entry.title, addition ? "Somma" : "Sottrazione");
    return addition ? "addition" : "subtraction";
  }
  // The failure does not stop the loop in the caller, and the empty string is counted there as a
  // kind of its own.
  ADD_FAILURE() << "no answer line the model knows";
  return "";
}

// The exercise part's numbered titles and question lines, as "title|question".
std::vector<std::string> posedOf(const std::string& exercises) {
  const std::vector<std::string> lines = linesOf(exercises);
  static const std::regex heading(R"(\d+\. .* su \d+ bit)");
  std::vector<std::string> posed;
  // Comparing i + 1 keeps the question line in range and also copes with an empty text, where
  // size() - 1 would wrap around.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    if (std::regex_match(lines[i], heading)) {
      posed.push_back(lines[i] + "|" + lines[i + 1]);
    }
  }
  return posed;
}

// The two halves of a worksheet; the form feed between them is in neither.
struct Sheet {
  std::string exercises;
  std::string key;
};

Sheet split(const std::string& sheet) {
  const auto feed = sheet.find('\f');
  EXPECT_NE(feed, std::string::npos);
  EXPECT_EQ(sheet.find('\f', feed + 1), std::string::npos) << "one form feed only";
  // If there is no feed, the failure is already recorded, and npos + 1 wraps to 0, so both halves
  // hold the whole text.
  return {sheet.substr(0, feed), sheet.substr(feed + 1)};
}

TEST(Worksheet, EveryAnswerVerdictAndProcedureResultAgreesWithTheModel) {
  std::map<std::string, int> kinds;
  std::set<int> widths;
  for (std::uint32_t seed : {0U, 1U, 7U, 2026U, 65535U, 123456789U, 4294967295U}) {
    for (std::uint32_t step = 0; step < 20; ++step) {
      // Twenty spaced seeds from each of seven bases, 140 sheets in all. Unsigned arithmetic
      // wraps, so 4294967295 plus one step gives 104728.
      const std::uint32_t drawnSeed = seed + step * 104729U;
      SCOPED_TRACE("seed " + std::to_string(drawnSeed));
      const Sheet sheet = split(worksheet(drawnSeed, kMaxSheetExercises));
      const auto entries = keyOf(sheet.key);
      ASSERT_EQ(entries.size(), static_cast<std::size_t>(kMaxSheetExercises));
      for (const auto& [number, entry] : entries) {
        ++kinds[checkEntry(number, entry)];
        widths.insert(entry.width);
      }
    }
  }
  // Taken over all the sheets: every kind must have turned up, and an unrecognized answer line
  // would add a sixth.
  EXPECT_EQ(kinds.size(), 5U);
  EXPECT_EQ(widths, (std::set<int>{4, 8, 16}));
}

TEST(Worksheet, PosesInTheKeysOrderWithRoomToAnswerAndNoExerciseTwice) {
  for (const int count : {1, 5, 10, 37, kMaxSheetExercises}) {
    for (const std::uint32_t seed : {0U, 99U, 4294967295U}) {
      SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(count) + " exercises");
      const Sheet sheet = split(worksheet(seed, count));
      const std::vector<std::string> posed = posedOf(sheet.exercises);
      // This and the size check on the entries are assertions, because the loop below indexes
      // posed by number and must not run past its end.
      ASSERT_EQ(posed.size(), static_cast<std::size_t>(count));
      EXPECT_EQ(std::set<std::string>(posed.begin(), posed.end()).size(), posed.size());
      const auto entries = keyOf(sheet.key);
      ASSERT_EQ(entries.size(), posed.size());
      std::set<std::string> kinds;
      for (int number = 1; number <= count; ++number) {
        const std::string& exercise = posed[static_cast<std::size_t>(number - 1)];
        const KeyEntry& entry = entries.at(number);
        const std::string heading = exercise.substr(0, exercise.find('|'));
        const std::string question = exercise.substr(exercise.find('|') + 1);
        EXPECT_EQ(heading, std::to_string(number) + ". " + entry.title + " su " +
                               std::to_string(entry.width) + " bit");
        // The question, then room for the answer the key gives after it.
        const std::string asked = question.substr(0, question.find('_'));
        EXPECT_TRUE(entry.answerLine.starts_with(asked)) << question;
        EXPECT_TRUE(question.ends_with("________________")) << question;
        kinds.insert(entry.title);
      }
      // Every kind of the dialogue within each run of five.
      EXPECT_EQ(kinds.size(), static_cast<std::size_t>(std::min(count, 5)));
    }
  }
}

TEST(Worksheet, HeaderNamesTheSeedAndCountAndLeavesRoomForNameAndClass) {
  // The largest 32-bit seed, which would show as -1 if it were printed as a signed number.
  const std::string sheet = worksheet(4294967295U, 3);
  EXPECT_TRUE(sheet.starts_with("Velmora: scheda di esercizi\nSeme: 4294967295\nEsercizi: 3\n"));
  // The pattern asks for at least three underscores filling the rest of the line.
  EXPECT_TRUE(std::regex_search(sheet, std::regex("\nNome: ___+\n")));
  EXPECT_TRUE(std::regex_search(sheet, std::regex("\nClasse: ___+\n")));
  EXPECT_NE(split(sheet).key.find("Soluzioni\nSeme: 4294967295\n"), std::string::npos);
  EXPECT_EQ(split(sheet).key.rfind("Soluzioni", 0), 0U) << "the key opens the new page";
}

TEST(Worksheet, DependsOnTheSeedAloneNotOnEarlierDraws) {
  const std::string first = worksheet(31337, 20);
  generator::Generator drawnFrom;
  drawnFrom.seed(5);
  // Puts drawnFrom in force, so the draws below advance it and worksheet runs while another
  // generator is bound and already partly used.
  const generator::Binding bound(drawnFrom);
  for (int i = 0; i < 17; ++i) {
    generator::draw();
  }
  EXPECT_EQ(worksheet(31337, 20), first);
  // This should be the 18th draw from seed 5. Seeding again and skipping 17 reaches the same
  // place, so the two differ if worksheet drew from the bound generator.
  const int next = drawnFrom.draw();
  drawnFrom.seed(5);
  for (int i = 0; i < 17; ++i) {
    drawnFrom.draw();
  }
  EXPECT_EQ(drawnFrom.draw(), next) << "a sheet leaves the generator in force alone";
  EXPECT_NE(worksheet(31338, 20), first);
  // A shorter sheet is the longer one's beginning.
  const std::vector<std::string> longer = posedOf(split(first).exercises);
  // Only the posed exercises are compared, since the header names the count and so differs between
  // the two sheets.
  EXPECT_EQ(posedOf(split(worksheet(31337, 7)).exercises),
            std::vector<std::string>(longer.begin(), longer.begin() + 7));
}

}  // namespace
