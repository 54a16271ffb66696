// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Under --seed=N the exercises' questions are the C library's generator's
// draws from srand(N), in the order the exercises come: the model draws them
// again from its own copy of the generator and compares each question.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "transcript.h"

std::optional<std::string> firstDrawViolation(const Transcript& transcript, std::uint32_t seed);
