// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's keyboard as an input stream buffer. underflow() suspends the
// program (Asyncify) until the terminal's line discipline hands over a line,
// so the page keeps running while the dialogue waits for an answer.
#pragma once

#include <array>
#include <streambuf>

class KeyboardBuffer : public std::streambuf {
 protected:
  int_type underflow() override;

 private:
  std::array<char, 1024> buffer_{};
};
