// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Runs the fuzz target once on each file named (directories: on each file in
// them), without libFuzzer: the coverage build runs the corpus this way.
// With --print it also writes each file's plain dialogue to standard output.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "command_line_mode.h"
#include "dialogue_session.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& path) {
  if (!std::filesystem::is_directory(path)) {
    return {path};
  }
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  return files;
}

std::string contentsOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool print = !args.empty() && args.front() == "--print";
  for (std::size_t i = print ? 1 : 0; i < args.size(); ++i) {
    for (const auto& file : filesUnder(args[i])) {
      const std::string typed = contentsOf(file);
      if (print) {
        const ModedInput input = modeAt(typed);
        const Session session = runSession({input.typed, std::nullopt}, input.mode);
        std::cout << "[velmora";
        for (const std::string& argument : argumentsOf(input.mode)) {
          std::cout << ' ' << argument;
        }
        std::cout << "]\n" << session.output << "\n[status " << session.status << "]" << std::endl;
      }
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(typed.data()), typed.size());
    }
  }
  return 0;
}
