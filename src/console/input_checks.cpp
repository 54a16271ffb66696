#include "console/input_checks.h"

#include <algorithm>

bool isBinary(std::string_view s) {
  return std::all_of(s.begin(), s.end(), isBit);
}

bool outOfRange(std::string_view s) {
  return !s.empty() && s.front() == '1' && s.find_first_not_of('0', 1) == std::string_view::npos;
}

bool isOfferedWidth(std::optional<int> width) {
  return width == 4 || width == 8 || width == 16;
}

bool isConversionChoice(std::optional<int> choice) {
  return choice == -1 || (choice >= 1 && choice <= 6);
}
