// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Each English transcript (english_NAME, played with --lingua=en) against
// its Italian twin NAME, answered alike: the same lines in the same order,
// each with the same numbers and bit strings, and no Italian word left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Works on the recorded files in the transcripts directory, without running the program.
// englishCases() finds the cases by listing that directory, so a new english_ transcript is picked
// up by itself, and dropping the prefix gives the name of its twin. Inputs and exit statuses must
// be equal byte for byte, while outputs are split by linesOf and compared line by line through
// valuesOf. A last test searches the English outputs for Italian words.
const fs::path kTranscripts = VELMORA_TRANSCRIPTS;
constexpr std::string_view kPrefix = "english_";

std::string contentsOf(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  // A line end at the close of the text adds no empty line, and a last line without one is still
  // kept.
  for (std::string line; std::getline(stream, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The values of a line in order; each language's name for two's complement
// ("Ca2", "Compl. a 2", "2C") is a word, not a value.
std::vector<std::string> valuesOf(const std::string& line) {
  static const std::regex notation("Compl(\\.|emento)? a 2|Ca2|CA2|2C");
  static const std::regex value("[-+]?[0-9]+");
  // Removed before the search, or the 2 in the name would count: "Compl. a 2: -5 = 1011" must give
  // -5 and 1011 only.
  const std::string words = std::regex_replace(line, notation, "");
  std::vector<std::string> values;
  for (auto it = std::sregex_iterator(words.begin(), words.end(), value);
       it != std::sregex_iterator(); ++it) {
    values.push_back(it->str());
  }
  return values;
}

std::vector<std::string> englishCases() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kTranscripts)) {
    const std::string name = entry.path().filename().string();
    // Each case has several files; taking only the .out one lists it once.
    if (name.starts_with(kPrefix) && entry.path().extension() == ".out") {
      names.push_back(entry.path().stem().string());
    }
  }
  return names;
}

TEST(EnglishTranscripts, ThereIsOneForEveryScreenAndExercise) {
  // Also keeps the tests below from passing on nothing: with no case found, their loops would not
  // run.
  EXPECT_GE(englishCases().size(), 10U);
}

TEST(EnglishTranscripts, SayTheItalianLinesWithTheSameValues) {
  for (const std::string& english : englishCases()) {
    const std::string italian = english.substr(kPrefix.size());
    SCOPED_TRACE(english);
    // Checked first because contentsOf reads a file that is not there as empty text, which would
    // only show up as puzzling differences.
    ASSERT_TRUE(fs::exists(kTranscripts / (italian + ".out"))) << "no Italian twin " << italian;
    EXPECT_EQ(contentsOf(kTranscripts / (english + ".in")),
              contentsOf(kTranscripts / (italian + ".in")));
    EXPECT_EQ(contentsOf(kTranscripts / (english + ".status")),
              contentsOf(kTranscripts / (italian + ".status")));
    const auto en = linesOf(contentsOf(kTranscripts / (english + ".out")));
    const auto it = linesOf(contentsOf(kTranscripts / (italian + ".out")));
    // Must be fatal: the loop uses one index for both lists.
    ASSERT_EQ(en.size(), it.size());
    for (std::size_t i = 0; i < en.size(); ++i) {
      EXPECT_EQ(valuesOf(en[i]), valuesOf(it[i]))
          << "line " << i + 1 << ":\n  " << it[i] << "\n  " << en[i];
    }
  }
}

TEST(EnglishTranscripts, LeaveNoItalianWord) {
  // Whole words in this exact case: the \b at both ends keeps "il" from matching in "will", "per"
  // in "operand" and "Compl" in "Complement".
  static const std::regex italianWord(
      "\\b(Inserisci|Inserire|Scelta|errat[oa]|Reinserisc\\w*|Numero|Conversione|Operazione|"
      "Operando|Risultato|Risposta|PROCEDIMENTO|Passaggio|Ca2|Compl|Somma|Sottrazione|"
      "Esercitazione|Seme|Soluzioni|Benvenuto|Scegli|il|della|degli|che|per|non|RIPORTO)\\b");
  for (const std::string& english : englishCases()) {
    const auto lines = linesOf(contentsOf(kTranscripts / (english + ".out")));
    for (std::size_t i = 0; i < lines.size(); ++i) {
      std::smatch found;
      EXPECT_FALSE(std::regex_search(lines[i], found, italianWord))
          << english << " line " << i + 1 << " says '" << found.str() << "': " << lines[i];
    }
  }
}

}  // namespace
