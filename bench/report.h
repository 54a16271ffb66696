// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The benchmark's table: each figure beside its floor, the ratio between
// them, the goal and whether it is met, printed as a Markdown table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Row {
  std::string measure;
  std::string figure;
  std::string floor;
  std::string ratio;
  std::string goal;
  bool met = false;
};

void printTable(const std::vector<Row>& rows);

double median(std::vector<double> values);

// Formats with printf-style `format`, for the table's cells.
std::string cell(const char* format, double value);
std::string ratioCell(double figure, double floor);

// Writes 20000 as "20,000".
std::string grouped(std::uint64_t value);
