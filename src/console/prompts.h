// Prompt loops that several screens and exercises share.
#pragma once

#include <string_view>

// Prints the width refusal and the three line ends after it.
void printWidthRefusal();

// Prints `prompt` and reads a width until it is 4, 8 or 16.
int askOfferedWidth(std::string_view prompt);
