// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The English dialogue judged against the Italian one given the same keys:
// the same lines in the same order, each with the same numbers and bit
// strings, and none of the Italian words the model knows left in it. The
// model keeps no English text of the program's: only the names each
// language gives two's complement, which are words, not values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Why `english` does not say what `italian` says, or nothing when it does.
// With `echoed` the outputs hold the typed lines too, which may be any
// words, so only the values are compared.
std::optional<std::string> firstLanguageViolation(std::string_view italian,
                                                  std::string_view english, bool echoed);
