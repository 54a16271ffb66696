// runBinary with CreateProcess: the input file and the write end of a pipe
// are handed to the child as its standard handles; its standard error stays
// the runner's.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

#include "run_binary.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s failed: error %lu\n", what, GetLastError());
  std::exit(2);
}

HANDLE openInheritable(const std::string& path) {
  SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, &inheritable,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    fail("CreateFile");
  }
  return file;
}

}  // namespace

Outcome runBinary(const std::string& binary, const std::string& inputPath) {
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
  std::string commandLine = "\"" + binary + "\"";
  if (!CreateProcessA(binary.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup, &process)) {
    fail("CreateProcess");
  }
  // Only the child may hold the write end now, so reading ends when it exits.
  CloseHandle(writeEnd);
  CloseHandle(input);
  CloseHandle(process.hThread);

  Outcome outcome;
  char chunk[4096];
  for (DWORD n = 0; ReadFile(readEnd, chunk, sizeof chunk, &n, nullptr) && n > 0;) {
    outcome.output.append(chunk, n);
  }
  CloseHandle(readEnd);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  outcome.status = static_cast<int>(status);
  return outcome;
}
