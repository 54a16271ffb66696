// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Counts the write system calls a program makes over a session, as strace
// sees them, following any process it starts.
#pragma once

#include <string>
#include <vector>

// The number of write calls `argv` makes with `inputPath` as standard input
// and a pipe as standard output, or -1 when strace is not installed.
long countWriteCalls(const std::vector<std::string>& argv, const std::string& inputPath,
                     const std::string& workDirectory);
