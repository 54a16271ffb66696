// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Properties of the text one whole dialogue wrote: it opens with the welcome
// line, every result, procedure and verdict it prints agrees with the
// fuzzer's own model, and every answer typed is marked as the model marks it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "transcript.h"

// A description of the first property the output breaks, if any.
std::optional<std::string> firstOutputViolation(const Transcript& transcript);
