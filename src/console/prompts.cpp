#include "console/prompts.h"

#include <iostream>

#include "console/reader.h"
#include "console/input_checks.h"
#include "console/texts.h"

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
