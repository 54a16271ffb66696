// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "exercises/verdict.h"

#include <ostream>

#include "io/console.h"
#include "language/catalogue.h"

void poseQuestion(std::string_view question) {
  console::out() << texts().answerHeading;
  console::out() << question;
}

void closeExercise(const Mark& mark, const std::function<void()>& showProcedure) {
  if (mark.success) {
    console::out() << texts().rightAnswer;
  } else {
    console::out() << texts().wrongAnswer;
    showProcedure();
  }
  marks::raise(mark);
}
