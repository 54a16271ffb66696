// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

// The launcher with CreateProcess: the input file and the write end of a
// pipe are handed to the child as its standard handles; its standard error
// stays the launcher's.
#include <windows.h>

#include <cstring>
#include <stdexcept>

#include "support/launcher.h"

namespace launcher {
namespace {

[[noreturn]] void fail(const std::string& what) {
  throw std::runtime_error(what + " failed: error " + std::to_string(GetLastError()));
}

// One argument as the C runtime splits a command line: quoted, with the
// backslashes before a quote (and before the closing quote) doubled.
std::string quoted(const std::string& argument) {
  std::string text = "\"";
  std::size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    text.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    backslashes = 0;
    text += c;
  }
  text.append(2 * backslashes, '\\');
  return text + "\"";
}

std::string commandLineOf(const std::vector<std::string>& argv) {
  std::string line;
  for (const std::string& argument : argv) {
    line += (line.empty() ? "" : " ") + quoted(argument);
  }
  return line;
}

std::string nameOf(const std::string& assignment) {
  return assignment.substr(0, assignment.find('=', 1));
}

// The launcher's environment with the command's assignments over it, as the
// block CreateProcess takes: NAME=value strings, each ended by a NUL, and a
// last NUL.
std::string environmentBlock(const Command& command) {
  std::string block;
  char* own = GetEnvironmentStringsA();
  for (const char* entry = own; *entry != '\0'; entry += std::strlen(entry) + 1) {
    bool overridden = false;
    for (const std::string& assignment : command.environment) {
      overridden = overridden || _stricmp(nameOf(assignment).c_str(), nameOf(entry).c_str()) == 0;
    }
    if (!overridden) {
      block.append(entry).push_back('\0');
    }
  }
  FreeEnvironmentStringsA(own);
  for (const std::string& assignment : command.environment) {
    block.append(assignment).push_back('\0');
  }
  block.push_back('\0');
  return block;
}

HANDLE openInheritable(const std::string& path) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, &inheritable,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    fail("CreateFile " + path);
  }
  return file;
}

std::string readToEnd(HANDLE readEnd) {
  std::string text;
  char chunk[4096];
  for (DWORD n = 0; ReadFile(readEnd, chunk, sizeof chunk, &n, nullptr) && n > 0;) {
    text.append(chunk, n);
  }
  return text;
}

}  // namespace

std::string Ending::describe() const {
  return "exit status " + std::to_string(exitStatus);
}

Captured runFromFile(const Command& command, const std::string& inputPath) {
  if (command.argv.empty()) {
    throw std::invalid_argument("a command needs at least the program's path");
  }
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readEnd = nullptr;
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inheritable, 0) ||
      !SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0)) {
    fail("CreatePipe");
  }
  const HANDLE input = openInheritable(inputPath);

  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = input;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  std::string commandLine = commandLineOf(command.argv);
  std::string environment = environmentBlock(command);
  if (!CreateProcessA(command.argv[0].c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                      environment.data(), nullptr, &startup, &process)) {
    fail("CreateProcess " + command.argv[0]);
  }
  // Only the child may hold the write end now, so reading ends when it exits.
  CloseHandle(writeEnd);
  CloseHandle(input);
  CloseHandle(process.hThread);

  Captured captured;
  captured.output = readToEnd(readEnd);
  CloseHandle(readEnd);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  captured.ending.exitStatus = static_cast<int>(status);
  return captured;
}

}  // namespace launcher
