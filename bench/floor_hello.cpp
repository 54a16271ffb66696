// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The floor for start-to-exit time: the least a C++ program that prints one
// line with iostreams has to do.
#include <iostream>

int main() {
  std::cout << "Benvenuto/a in Velmora'.\n";
  return 0;
}
