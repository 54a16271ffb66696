// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The worksheet (velmora --scheda=K --seed=N) judged against the model: the
// header, K numbered exercises, none twice, each the one the model's own
// srand(N)/rand draws in the sheet's order, then the key, where every answer,
// overflow verdict and procedure is the one the model works out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> firstSheetViolation(std::string_view output, int count,
                                               std::uint32_t seed);
