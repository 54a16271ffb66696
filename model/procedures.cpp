// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "model/procedures.h"

#include "model/twos_complement.h"

namespace procedure {

namespace {

// Builds each procedure's text by appending its steps in order, with inversions, increments and
// column sums taken from the reference functions. The two conversions share the sign-change block:
// decimalToCa2 embeds it whole, ca2ToDecimal quiet under a heading of its own, and subtraction
// runs it on the subtrahend before adding the columns. No state is kept between calls.
constexpr std::string_view kSignChangeTitle =
    "--- PROCEDIMENTO OPERAZIONE UNARIA DI CAMBIAMENTO DEL SEGNO ---";

// The repeated division by two, then "Dec: N --> Bin: B"; returns B.
std::string divisions(std::int64_t magnitude, std::string& text) {
  // Remainders come out lowest bit first, so each goes in at the front: 6 leaves 0, 1, 1 and gives
  // 110. For 0 the loop does not run and the digits stay empty.
  std::string digits;
  for (std::int64_t n = magnitude; n > 0; n /= 2) {
    text += std::to_string(n) + " / 2 = " + std::to_string(n / 2) +
            " --> R = " + std::to_string(n % 2) + "\n";
    digits.insert(digits.begin(), n % 2 != 0 ? '1' : '0');
  }
  text += "\nDec: " + std::to_string(magnitude) + " --> Bin: " + digits + "\n\n";
  return digits;
}

// The weight of every bit, rightmost first, then the sum line.
std::string weights(std::string_view pattern) {
  std::string text;
  std::uint64_t sum = 0;
  for (std::size_t exponent = 0; exponent < pattern.size(); ++exponent) {
    const char digit = pattern[pattern.size() - 1 - exponent];
    // The shift is defined only for exponents below 64, so a '1' may not stand further left. 110
    // gives the weights 0, 2 and 4, sum 6.
    const std::uint64_t weight = digit == '1' ? std::uint64_t{1} << exponent : 0;
    text += std::string(1, digit) + " * (2^" + std::to_string(exponent) +
            ") = " + std::to_string(weight) + "\n";
    sum += weight;
  }
  return text + "\nLa somma dei resti e' pari a " + std::to_string(sum) + "\n";
}

std::string zeroExtended(std::string digits, std::size_t width) {
  if (digits.size() < width) {
    digits.insert(0, width - digits.size(), '0');
  }
  return digits;
}

}  // namespace

std::string decimalToCa2(std::int64_t value, std::size_t width) {
  std::string text = "\n--- PROCEDIMENTO CONVERSIONE DEC-CA2 ---\n\n";
  if (value < 0) {
    text +=
        "\t--- 1^ Passaggio ---\n"
        "\t--- PROCEDIMENTO CONVERSIONE DEC-BIN DEL VALORE ASSOLUTO ---\n\n";
    // divisions also appends its steps to the text, so it must run before the second heading is
    // added. Its digits stop at the highest 1 and need padding before the inversion: -6 over 4
    // bits goes 110, 0110, 1001, 1010.
    const std::string magnitude = zeroExtended(divisions(-value, text), width);
    text += "\t--- 2^ Passaggio ---\n\n";
    text += signChange(magnitude, false);
  } else {
    divisions(value, text);
  }
  return text + "\nDec: " + std::to_string(value) +
         " --> Ca2: " + reference::patternOf(value, width) + "\n";
}

std::string ca2ToDecimal(std::string_view pattern) {
  std::string text = "\n--- PROCEDIMENTO CONVERSIONE CA2-DEC ---\n\n";
  if (pattern.front() == '1') {
    text += "\t--- 1^ Passaggio ---\n\t" + std::string(kSignChangeTitle) + "\n\n";
    text += signChange(pattern, true);
    text +=
        "\t--- 2^ Passaggio ---\n"
        "\t--- PROCEDIMENTO DI CALCOLO DEL VALORE ASSOLUTO ---\n\n";
    // The negated pattern is read as unsigned, which keeps the lowest value right: 1000 inverts to
    // 0111, plus one is 1000 again, and the weights sum to 8, the absolute value of -8.
    text += weights(reference::incrementOf(reference::invertedOf(pattern)));
  } else {
    text += weights(pattern);
  }
  return text + "\nCa2: " + std::string(pattern) +
         " --> Dec: " + reference::decimalValueOf(pattern) + "\n";
}

std::string signChange(std::string_view pattern, bool quiet) {
  std::string text = quiet ? "" : "\n" + std::string(kSignChangeTitle) + "\n\n";
  for (const char bit : pattern) {
    text += bit == '0' ? "\n0 --> 1" : "\n1 --> 0";
  }
  const std::string inverted = reference::invertedOf(pattern);
  const std::string negated = reference::incrementOf(inverted);
  text += "\n\n" + inverted + " + 1 = " + negated + "\n";
  if (!quiet) {
    text += "\nn: " + std::string(pattern) + " --> -n: " + negated + "\n\n";
  }
  return text;
}

std::string columnAddition(std::string_view first, std::string_view second) {
  const reference::ColumnSum sum = reference::columnSum(first, second);
  return "'RIPORTO': \t" + sum.carries + "\n'OPERANDO 1': \t" + std::string(first) +
         "  +\n'OPERANDO 2': \t" + std::string(second) + "  =\n'RISULTATO: \t" + sum.sum + "\n\n";
}

std::string subtraction(std::string_view minuend, std::string_view subtrahend) {
  // negationOf gets by another route the pattern that signChange prints. For 0101 - 0011 it is
  // 1101, and the column sum, its last carry dropped, is 0010.
  const std::string negated = reference::negationOf(subtrahend);
  return "Si svolge il punto (1) dell'operazione:\n\n" + signChange(subtrahend, false) +
         "Viene svolto, infine, il punto (2)\n\n" + columnAddition(minuend, negated) +
         "Ricapitolando:\t" + std::string(minuend) + " - " + std::string(subtrahend) + " = " +
         reference::columnSum(minuend, negated).sum + "\n\n";
}

}  // namespace procedure
