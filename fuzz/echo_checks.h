// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// --echo judged against the same dialogue without it: every input line the
// dialogue read appears once in the output, as it was typed (with a line end
// added to a last line that has none), at the point where the dialogue first
// read from it; taking those lines out leaves the output without --echo.
#pragma once

#include <optional>
#include <string>

#include "dialogue_session.h"

// `echoed` ran with --echo; `unechoed` ran on its keys, with the same
// options but --echo.
std::optional<std::string> firstEchoViolation(const Session& echoed, const Session& unechoed);
