// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "language_checks.h"

#include <array>
#include <cstddef>
#include <vector>

namespace {

// Longest first, so that "Complemento a 2" is not taken for "Compl" and more.
constexpr std::array<std::string_view, 6> kNotations{
    "Complemento a 2", "Compl. a 2", "Compl a 2", "Ca2", "CA2", "2C"};

// Words only the Italian dialogue says; one in the English output is a text
// left untranslated.
constexpr std::array<std::string_view, 15> kItalianWords{
    "Inserisci", "Inserire", "Scelta",  "errat",   "Reinserisc", "PROCEDIMENTO", "Passaggio", "Ca2",
    "Risultato", "Somma",    "Esercit", "RIPORTO", "Punteggio",  "Riepilogo",    "Totale"};

// Compares with the digits directly, so a char with a negative value is simply not a digit;
// std::isdigit would need it cast to unsigned char first.
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Gives the length of the notation that starts at `at`, or 0 when none does. `at` must not be past
// the end of the line, or substr throws.
std::string_view::size_type notationAt(std::string_view line, std::size_t at) {
  for (const std::string_view notation : kNotations) {
    if (line.substr(at).starts_with(notation)) {
      return notation.size();
    }
  }
  return 0;
}

// The runs of digits of a line, in order, the notations left out.
std::vector<std::string_view> valuesOf(std::string_view line) {
  // The views point into `line`, so the text must outlive them. "Dec: 5 --> Ca2: 0101" gives "5"
  // and "0101"; the 2 of "Ca2" is not a value.
  std::vector<std::string_view> values;
  for (std::size_t i = 0; i < line.size();) {
    // Tried before the digit test because "2C" starts with a digit and would otherwise count as
    // the value 2.
    if (const auto skipped = notationAt(line, i)) {
      i += skipped;
    } else if (isDigit(line[i])) {
      std::size_t end = i;
      while (end < line.size() && isDigit(line[end])) {
        ++end;
      }
      values.push_back(line.substr(i, end - i));
      i = end;
    } else {
      ++i;
    }
  }
  return values;
}

// What follows the last line end is a line too, even when empty: "a\n" gives two lines and "a"
// gives one. A missing final line end therefore changes the count.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t end = text.find('\n'); end != std::string_view::npos;
       end = text.find('\n', start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::optional<std::string> firstLanguageViolation(std::string_view italian,
                                                  std::string_view english, bool echoed) {
  const auto italianLines = linesOf(italian);
  const auto englishLines = linesOf(english);
  // Has to come first: the loop below uses one index for both lists.
  if (italianLines.size() != englishLines.size()) {
    return "the English dialogue has " + std::to_string(englishLines.size()) +
           " lines where the Italian one has " + std::to_string(italianLines.size());
  }
  for (std::size_t i = 0; i < englishLines.size(); ++i) {
    // Compares the contents of the runs, their number and their order, as text, so "0101" and
    // "101" differ.
    if (valuesOf(englishLines[i]) != valuesOf(italianLines[i])) {
      return "line " + std::to_string(i + 1) + " says other values in English: [" +
             std::string(englishLines[i]) + "] for [" + std::string(italianLines[i]) + "]";
    }
    for (const std::string_view word : kItalianWords) {
      // A match anywhere in the line counts, upper and lower case kept apart, so "errat" finds
      // both "errata" and "errato".
      if (!echoed && englishLines[i].find(word) != std::string_view::npos) {
        return "line " + std::to_string(i + 1) + " of the English dialogue says '" +
               std::string(word) + "': [" + std::string(englishLines[i]) + "]";
      }
    }
  }
  return std::nullopt;
}
