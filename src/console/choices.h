// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Menu entries that several menus share.
#pragma once

namespace choices {

// Typed at a menu to go back where it came from.
inline constexpr int kBack = -1;

// The entries of both operation menus, the screen's and the exercises'.
inline constexpr int kAddition = 1;
inline constexpr int kSubtraction = 2;

}  // namespace choices
