#include "console/prompts.h"

#include "console/input_checks.h"
#include "console/texts.h"

int askOfferedWidth(std::string_view prompt) {
  return askChoice(prompt, {4, 8, 16}, texts::kWrongWidth);
}

Refusal conversionChoiceRefusal(std::optional<int> choice) {
  return acceptIf(isConversionChoice(choice), texts::kNoSuchChoice);
}
