// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// What the other tests take on trust from the launcher: the arguments and
// the environment a child is given, and how its ending is told.
#include "support/launcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using launcher::Command;

// A shell running `script` with two arguments: one with a space, one empty.
Command printing(const std::string& script) {
  return Command({"/bin/sh", "-c", script, "sh", "two words", ""});
}

std::string outputOf(const Command& command) {
  const launcher::Captured captured = launcher::runFromFile(command, "/dev/null");
  EXPECT_EQ(captured.ending, (launcher::Ending{0, 0}));
  return captured.output;
}

TEST(Launcher, HandsOverEveryArgumentAsItIs) {
  EXPECT_EQ(outputOf(printing("printf '[%s]' \"$#\" \"$@\"")), "[2][two words][]");
}

// env(1) prints the environment it was given as it is, duplicates included.
TEST(Launcher, SetsTheCommandsVariablesOverItsOwn) {
  setenv("VELMORA_LAUNCHER_KEPT", "kept", 1);
  setenv("VELMORA_LAUNCHER_REPLACED", "old", 1);
  Command command({"/usr/bin/env"});
  command.environment = {"VELMORA_LAUNCHER_REPLACED=new", "VELMORA_LAUNCHER_ADDED=a=b"};
  std::istringstream printed(outputOf(command));
  std::vector<std::string> ours;
  for (std::string line; std::getline(printed, line);) {
    if (line.starts_with("VELMORA_LAUNCHER_")) {
      ours.push_back(line);
    }
  }
  std::sort(ours.begin(), ours.end());
  EXPECT_EQ(ours,
            (std::vector<std::string>{"VELMORA_LAUNCHER_ADDED=a=b", "VELMORA_LAUNCHER_KEPT=kept",
                                      "VELMORA_LAUNCHER_REPLACED=new"}));
  unsetenv("VELMORA_LAUNCHER_KEPT");
  unsetenv("VELMORA_LAUNCHER_REPLACED");
}

TEST(Launcher, TellsAnExitStatusFromASignal) {
  const struct {
    const char* script;
    launcher::Ending ending;
    const char* described;
  } cases[] = {
      {"exit 3", {3, 0}, "exit status 3"},
      {"kill -TERM $$", {-1, SIGTERM}, "killed by signal 15 (Terminated)"},
  };
  for (const auto& [script, ending, described] : cases) {
    const launcher::Ending ended = launcher::Child(Command({"/bin/sh", "-c", script})).wait();
    EXPECT_EQ(ended, ending) << script;
    EXPECT_EQ(ended.describe(), described) << script;
  }
}

}  // namespace
