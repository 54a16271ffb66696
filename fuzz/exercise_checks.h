// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// Every exercise marked as the model marks it: for each question, what was
// typed is judged against the model's answer, and what follows must be the
// praise, or the wrong-answer text and the whole procedure for the right
// value, and for additions and subtractions the overflow question or verdict.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "questions.h"
#include "transcript.h"

std::optional<std::string> firstExerciseViolation(const Transcript& transcript);

// An exercise the dialogue marked as the model marks it.
struct MarkedExercise {
  // Never kOverflow: the overflow question marks its addition or subtraction.
  QuestionKind kind = QuestionKind::kAddition;
  bool success = false;
  // Where the dialogue's last line about it ends, just before the main menu.
  std::size_t end = 0;
};

// Every exercise marked in the transcript, in the order they were marked.
// One the dialogue left unanswered (the input ended) is not marked; nor is
// one whose marking the model disagrees with, which firstExerciseViolation
// reports.
std::vector<MarkedExercise> markedExercises(const Transcript& transcript);
