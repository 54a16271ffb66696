// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "report.h"

#include <algorithm>
#include <cstdio>

// Turns numbers into cell text and prints finished rows; a Row holds its figures as strings, so
// callers format them first.
void printTable(const std::vector<Row>& rows) {
  std::printf("| measure | velmora | floor | ratio | goal | met |\n");
  std::printf("|---|---:|---:|---:|---|---|\n");
  for (const Row& row : rows) {
    std::printf("| %s | %s | %s | %s | %s | %s |\n", row.measure.c_str(), row.figure.c_str(),
                row.floor.c_str(), row.ratio.c_str(), row.goal.c_str(), row.met ? "yes" : "NO");
  }
}

// Sorts its own copy. The list must not be empty: middle - 1 would wrap. For 1, 2, 3, 10, middle
// is 2 and the result 2.5.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string cell(const char* format, double value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::string ratioCell(double figure, double floor) {
  return floor > 0 ? cell("%.2fx", figure / floor) : "-";
}

std::string grouped(std::uint64_t value) {
  const std::string digits = std::to_string(value);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // For 1234567 the comma falls at i = 1 and i = 4, with six and three digits left.
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      text += ',';
    }
    text += digits[i];
  }
  return text;
}
