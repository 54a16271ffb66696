// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// --punteggio judged against the model's own verdicts: the same keys run
// without it must give the same status, and its output must be that
// session's output with "Punteggio: R su N" after the last line of each
// exercise the model saw marked, and the summary of each kind and the total
// at the very end when any was.
#pragma once

#include <optional>
#include <string>

#include "dialogue_session.h"

std::optional<std::string> firstScoreViolation(const Session& scored, const Session& unscored);
