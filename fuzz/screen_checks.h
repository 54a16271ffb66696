// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The screens judged from what was typed at them: the conversion screens
// convert the value or the bit string typed (at the width typed), or refuse
// it with the range; the sign-change screen changes the sign of the word
// typed, or refuses it; the operation screen echoes the operands typed,
// normalised to the width, and adds or subtracts exactly those.
#pragma once

#include <optional>
#include <string>

#include "transcript.h"

std::optional<std::string> firstScreenViolation(const Transcript& transcript);
