// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Every exercise marked as the model marks it: for each question, what was
// typed is judged against the model's answer, and what follows must be the
// praise, or the wrong-answer text and the whole procedure for the right
// value, and for additions and subtractions the overflow question or verdict.
#pragma once

#include <optional>
#include <string>

#include "transcript.h"

std::optional<std::string> firstExerciseViolation(const Transcript& transcript);
