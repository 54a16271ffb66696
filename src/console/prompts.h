// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Prompts and refusals that several screens and exercises share.
#pragma once

#include <optional>
#include <string_view>

#include "console/prompt_loop.h"

// Prints `prompt` and reads a width until it is one of the offered widths.
int askOfferedWidth(std::string_view prompt);

// The same, where -1 (choices::kBack) is accepted too, to go back.
int askOfferedWidthOrBack(std::string_view prompt);

// Refuses what the conversion menus do not accept: they take -1, and 1 to 6
// although they offer only 1 and 2.
Refusal conversionChoiceRefusal(std::optional<int> choice);
