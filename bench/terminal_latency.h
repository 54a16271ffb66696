// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Measures, on a pseudo-terminal, the time from typing an answer to seeing
// the whole of the next prompt, answer after answer.
#pragma once

#include <string>
#include <vector>

#include "sessions.h"

// Runs each program on a fresh pseudo-terminal (no echo, no output
// processing), waits for `firstPrompt`, then types each step's answer and
// waits for its next prompt, taking the programs in turn at every step so
// that all of them meet the same load on the machine; finally types the quit
// entry. Returns, for each program, one time per step in seconds.
std::vector<std::vector<double>> answerToPromptTimes(
    const std::vector<std::vector<std::string>>& programs, const std::string& firstPrompt,
    const std::vector<Step>& steps);

// Splits the output velmora recorded for `steps` (typed all at once) into
// the pieces shown before the first prompt and after each answer, and
// writes their lengths one a line, for the floor to replay.
void writePieceLengths(const std::string& recordedPath, const std::string& firstPrompt,
                       const std::vector<Step>& steps, const std::string& lengthsPath);
