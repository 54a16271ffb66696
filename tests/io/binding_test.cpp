// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Bindings nest: each one restores exactly what it replaced, also when it
// cannot be made or what runs inside it throws; two sessions run one inside
// the other each draw from their own generator; and any binding released
// before one made after it stops the program.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "exercises/marks.h"
#include "io/console.h"
#include "io/session.h"
#include "number/glibc_random.h"
#include "number/procedure_output.h"
#include "number/random_generator.h"
#include "support/dialogue.h"

namespace {

// Observes bindings from outside: the tests compare the addresses of the streams in force, the
// input's tie, the output's exception mask and the numbers drawn, during a binding and after it. A
// console::Binding covers the console streams, the procedure output and the generator together, so
// the tests look at all of these. Generators come from fixedAt with a pinned seed, and GlibcRandom
// with the same seed supplies the expected numbers; a draw taken from the wrong generator shows up
// later as a number out of step. What is in force is reached through free functions, so a test
// must leave nothing bound behind it.
generator::Generator fixedAt(unsigned seed) {
  generator::Generator fixed;
  fixed.fixSeed(seed);
  return fixed;
}

TEST(Binding, ReleasingTheInnerOneRestoresWhatItReplaced) {
  std::istringstream outerIn;
  std::ostringstream outerOut;
  generator::Generator outerGenerator = fixedAt(5);
  const console::Binding outer(outerIn, outerOut, outerGenerator);

  std::istringstream innerIn;
  std::ostringstream innerOut;
  std::ostringstream innerTie;
  // The tie and the mask start out different from what the binding sets. With the defaults, a
  // binding that reset them instead of restoring them would pass unnoticed.
  innerIn.tie(&innerTie);
  innerOut.exceptions(std::ios::failbit);
  // Same seed as the outer generator on purpose: both first draws must be the first number of seed
  // 5. Had the inner draw used the outer generator, the last check of this test would meet the
  // second number.
  generator::Generator innerGenerator = fixedAt(5);
  {
    const console::Binding inner(innerIn, innerOut, innerGenerator);
    EXPECT_EQ(&console::in(), &innerIn);
    EXPECT_EQ(innerIn.tie(), &innerOut);
    // The caller's failbit is replaced while bound, not joined with badbit.
    EXPECT_EQ(innerOut.exceptions(), std::ios::badbit);
    console::out() << "inner ";
    procedure::out() << "procedure";
    EXPECT_EQ(generator::draw(), GlibcRandom(5).next());
  }
  EXPECT_EQ(innerOut.str(), "inner procedure");
  EXPECT_EQ(innerIn.tie(), &innerTie);
  EXPECT_EQ(innerOut.exceptions(), std::ios::failbit);

  EXPECT_EQ(&console::in(), &outerIn);
  console::out() << "outer ";
  procedure::out() << "procedure";
  EXPECT_EQ(outerOut.str(), "outer procedure");
  // The inner draw took nothing from the outer generator.
  EXPECT_EQ(generator::draw(), GlibcRandom(5).next());
}

TEST(Binding, TwoSessionsOneInsideTheOtherDrawIndependently) {
  // A conversion exercise at 8 bits, answered wrong, then the quit entry.
  const std::string exercise = "3\n1\n1\n8\n0\n4\n";
  // The same exercise run with no session around it, as the reference for the nested run: same
  // answers and same seed must give the same output.
  const Dialogue alone = runDialogue(exercise, fixedAt(2026));
  ASSERT_EQ(alone.status, kStatusOk);

  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  int before = 0;
  int after = 0;
  Dialogue inside;
  const int status = runOnConsole(
      in, out, err,
      [&] {
        before = generator::draw();
        inside = runDialogue(exercise, fixedAt(2026));
        after = generator::draw();
        console::out() << "outer";
        return kStatusOk;
      },
      fixedAt(7));

  EXPECT_EQ(status, kStatusOk);
  EXPECT_EQ(out.str(), "outer");
  EXPECT_EQ(inside.status, kStatusOk);
  EXPECT_EQ(inside.output, alone.output);
  // Seed 7 belongs to the outer session. The draws before and after the nested dialogue must be
  // its first and second numbers, so the dialogue in between took none of them.
  GlibcRandom reference(7);
  EXPECT_EQ(before, reference.next());
  EXPECT_EQ(after, reference.next());
}

TEST(BindingDeathTest, ReleasingOneBeforeOneMadeAfterItStopsTheProgram) {
  // EXPECT_DEATH runs the block in a child process, so the stop does not end the test program, and
  // matches the text against the child's standard error. The outer binding sits in a unique_ptr
  // because plain locals are destroyed in reverse order and could not be released the wrong way
  // round.
  EXPECT_DEATH(
      {
        std::istringstream in;
        std::ostringstream out;
        generator::Generator drawn;
        auto outer = std::make_unique<console::Binding>(in, out, drawn);
        const console::Binding inner(in, out, drawn);
        outer.reset();
      },
      "a console binding was released before one made after it");
}

TEST(BindingDeathTest, TheProcedureOutputTheGeneratorAndTheMarksKeepTheSameOrder) {
  EXPECT_DEATH(
      {
        std::ostringstream out;
        auto outer = std::make_unique<procedure::Binding>(out);
        const procedure::Binding inner(out);
        outer.reset();
      },
      "a procedure output binding was released before one made after it");
  EXPECT_DEATH(
      {
        generator::Generator drawn;
        auto outer = std::make_unique<generator::Binding>(drawn);
        const generator::Binding inner(drawn);
        outer.reset();
      },
      "a generator binding was released before one made after it");
  // Binding marks needs some listener; this one ignores what it is told, since only the order of
  // release matters here.
  struct Silent : MarkListener {
    void marked(const Mark&) override {}
  };
  EXPECT_DEATH(
      {
        Silent silent;
        auto outer = std::make_unique<marks::Binding>(silent);
        const marks::Binding inner(silent);
        outer.reset();
      },
      "a mark listener binding was released before one made after it");
}

TEST(Binding, AnOutputFailedAlreadyIsRefusedWithNothingBound) {
  std::istringstream outerIn;
  std::ostringstream outerOut;
  generator::Generator outerGenerator = fixedAt(5);
  const console::Binding outer(outerIn, outerOut, outerGenerator);

  std::istringstream in;
  std::ostringstream tie;
  in.tie(&tie);
  std::ostringstream failed;
  failed.setstate(std::ios::badbit);
  generator::Generator drawn = fixedAt(9);
  // Asking a stream that is already bad to throw on badbit throws std::ios::failure at once, so
  // the constructor fails partway and no destructor will run to undo its work.
  EXPECT_THROW(console::Binding(in, failed, drawn), std::ios::failure);

  EXPECT_EQ(in.tie(), &tie);
  // A stream stores its new exception mask before it throws, so the mask has to be put back
  // explicitly for this to hold. The checks that follow look for the other halves: the tie, the
  // streams and the generator.
  EXPECT_EQ(failed.exceptions(), std::ios::goodbit);
  EXPECT_EQ(&console::in(), &outerIn);
  EXPECT_EQ(&console::out(), &outerOut);
  EXPECT_EQ(&procedure::out(), &outerOut);
  EXPECT_EQ(generator::draw(), GlibcRandom(5).next());
}

TEST(Binding, ASessionOnAFailedOutputEndsThroughItsStatus) {
  std::istringstream in("4\n");
  std::ostringstream out;
  out.setstate(std::ios::badbit);
  std::ostringstream err;
  bool ran = false;
  // The binding fails before the body is called, so runOnConsole must turn the exception into a
  // status and leave ran false.
  const int status = runOnConsole(in, out, err, [&] {
    ran = true;
    return kStatusOk;
  });
  EXPECT_EQ(status, kStatusFailed);
  EXPECT_FALSE(ran);
  EXPECT_EQ(err.str().rfind("velmora: ", 0), 0U) << err.str();
  // The first line end is the last character, so the message is exactly one line.
  EXPECT_EQ(err.str().find('\n'), err.str().size() - 1) << err.str();
  EXPECT_NE(&console::out(), &out);
  EXPECT_NE(&procedure::out(), &out);
  EXPECT_EQ(in.tie(), nullptr);
}

TEST(Binding, AThrowInsideRestoresWhatWasInForce) {
  std::ostringstream outer;
  const procedure::Binding outerBinding(outer);
  std::istringstream in;
  std::ostringstream out;
  generator::Generator drawn;
  EXPECT_THROW(
      {
        const console::Binding console(in, out, drawn);
        std::ostringstream inner;
        const procedure::Binding procedureBinding(inner);
        throw std::runtime_error("inside");
      },
      std::runtime_error);
  // Unwinding releases procedureBinding first and the console binding next, the order the bindings
  // insist on, which brings back the output bound before the block.
  EXPECT_EQ(&procedure::out(), &outer);
  EXPECT_EQ(in.tie(), nullptr);
  EXPECT_EQ(out.exceptions(), std::ios::goodbit);
}

}  // namespace
