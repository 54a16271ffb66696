// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT

#include "console/prompts.h"

#include <array>

#include "console/choices.h"
#include "io/console.h"
#include "language/catalogue.h"
#include "number/limits.h"

namespace {

// The widths' prompts in the catalogues name them in words ("4, 8 o 16"):
// other widths need their texts changed too.
static_assert(limits::kOfferedWidths == std::array{4, 8, 16});

// Takes -1 and 1 to 6. An answer with no value orders below every number and equals none, so it
// fails both tests.
bool isConversionChoice(std::optional<int> choice) {
  return choice == choices::kBack || (choice >= choices::conversion::kDecimalToCa2 &&
                                      choice <= choices::conversion::kLastAccepted);
}

// Both public width prompts end up here and differ only in the flag. The dereference relies on the
// refusal below turning down an answer with no value.
int askWidth(std::string_view prompt, bool backAccepted) {
  return *askUntilAccepted([prompt] { console::out() << prompt; }, [] { return readInt(); },
                           [backAccepted](std::optional<int> width) {
                             // Without the flag, -1 gets no special treatment and is judged as a
                             // width like any other number.
                             const bool back = backAccepted && width == choices::kBack;
                             return acceptIf(back || limits::isOfferedWidth(width),
                                             texts().wrongWidth);
                           });
}

}  // namespace

int askOfferedWidth(std::string_view prompt) {
  return askWidth(prompt, false);
}

int askOfferedWidthOrBack(std::string_view prompt) {
  return askWidth(prompt, true);
}

// Has the signature askUntilAccepted expects of its refusal, so menus can pass it by name.
Refusal conversionChoiceRefusal(std::optional<int> choice) {
  return acceptIf(isConversionChoice(choice), texts().noSuchChoice);
}
