// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The one seam through which marked exercises are told. Each exercise, once
// the dialogue has printed its last line about it, raises one Mark to the
// listener in force. Whatever keeps a score listens here (the console's
// --punteggio, and so may the page and a report to a learning platform), so
// nothing reads the dialogue's text back. An exercise left unanswered (the
// input ended) raises none.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

enum class ExerciseKind { kDecimalToCa2, kCa2ToDecimal, kSignChange, kAddition, kSubtraction };
inline constexpr std::size_t kExerciseKinds = 5;

// The overflow question, asked after a right sum or difference.
struct OverflowReply {
  std::string typed;     // as the dialogue read it (a word that is no number included)
  std::string expected;  // "1" when the operation overflowed, "0" otherwise

  bool operator==(const OverflowReply&) const = default;
};

struct Mark {
  ExerciseKind kind = ExerciseKind::kDecimalToCa2;
  // The width asked for; for the sign change, the number of bits typed.
  int width = 0;
  // As the dialogue printed it, without line ends, up to where the answer
  // goes: "Dec: -5 --> Ca2: ", "Ca2: 0110 --> Dec: ", "n: 0101 --> -n: ",
  // "0110 + 0011 =".
  std::string question;
  // As the dialogue read it: its first limits::kLongestAnswer characters,
  // or, for a number, the characters the reader took for it.
  std::string answer;
  // The right answer, as it would be typed.
  std::string expected;
  // Only when the overflow question was asked.
  std::optional<OverflowReply> overflow;
  // "Esercitazione completata con successo!": a right answer and, when it
  // was asked, the right overflow reply.
  bool success = false;

  bool operator==(const Mark&) const = default;
};

class MarkListener {
 public:
  virtual ~MarkListener() = default;
  virtual void marked(const Mark& mark) = 0;
};

namespace marks {

// Tells the listener in force, if any, of `mark`.
void raise(const Mark& mark);

// Puts `listener` in force for as long as it lives, and then what was in
// force before it, so that sessions nest as the console's bindings do, and
// are released innermost first as they are. What is in force is the
// thread's own.
class Binding {
 public:
  explicit Binding(MarkListener& listener) noexcept;
  ~Binding();
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

 private:
  MarkListener* bound_;
  MarkListener* saved_;
};

}  // namespace marks
