/*
 * Asks for a bit width until the reply is one of those offered, printing a refusal and the prompt
 * again after any other.
 */
#include "screens/prompts.h"

#include <iostream>

#include "screens/console_input.h"
#include "screens/input_checks.h"
#include "screens/texts.h"

void printWidthRefusal() {
  std::cout << texts::kWrongWidth << std::endl << std::endl << std::endl;
}

int askOfferedWidth(std::string_view prompt) {
  for (;;) {
    std::cout << prompt;
    const auto width = readInt();
    if (isOfferedWidth(width)) {
      return *width;
    }
    printWidthRefusal();
  }
}
