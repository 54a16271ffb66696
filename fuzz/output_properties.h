// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Properties of the text one whole dialogue wrote: it opens with the welcome
// line, and every result it prints agrees with an independent computation.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// A description of the first property the output breaks, if any.
std::optional<std::string> firstOutputViolation(std::string_view output);
