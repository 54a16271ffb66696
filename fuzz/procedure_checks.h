// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Every procedure the dialogue printed, wherever it came from (a screen or
// an exercise), compared whole with the one the model rebuilds from its
// closing line, and every overflow verdict with the model's.
#pragma once

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> firstProcedureViolation(std::string_view output);

std::optional<std::string> firstVerdictViolation(std::string_view output);

// A description of where `actual` first departs from `expected`.
std::string firstDifference(std::string_view expected, std::string_view actual);
