// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The two system calls the console program makes, behind one portable face:
// read and write on a file descriptor, retried when a signal interrupts
// them, and waited for with poll when a descriptor left non-blocking would
// block. On Windows they go through the C runtime, which keeps its text mode
// (CR LF line ends, Ctrl-Z ending input at a console).
#pragma once

#include <cstddef>

// Bytes read into `buffer` (0 at end of input), or -1 with errno set.
long readSome(int fd, char* buffer, std::size_t size);

// Writes all `size` bytes; false with errno set when that failed.
bool writeAll(int fd, const char* data, std::size_t size);

// True when `fd` is a terminal (a console on Windows): a person types there.
bool isTerminal(int fd);
