// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The number of every menu entry, each named once, in a namespace of its
// menu: the same number means different entries in different menus (1 is the
// sign change in one, the addition in another), so an entry is always named
// with its menu, as in choices::main_menu::kQuit. The menus' texts list the
// same numbers word for word.
#pragma once

namespace choices {

// Typed at any menu but the main one to go back where it came from.
inline constexpr int kBack = -1;

// The main menu.
namespace main_menu {
inline constexpr int kConversions = 1;
inline constexpr int kOperations = 2;
inline constexpr int kExercises = 3;
inline constexpr int kQuit = 4;
}  // namespace main_menu

// The main menu's operations submenu.
namespace operation_kind {
inline constexpr int kSignChange = 1;
inline constexpr int kArithmetic = 2;
}  // namespace operation_kind

// Both conversion menus, the screen's and the exercises'. They accept up to
// kLastAccepted, although they offer only the first two.
namespace conversion {
inline constexpr int kDecimalToCa2 = 1;
inline constexpr int kCa2ToDecimal = 2;
inline constexpr int kLastAccepted = 6;
}  // namespace conversion

// The exercise menu.
namespace exercise_kind {
inline constexpr int kConversions = 1;
inline constexpr int kOperations = 2;
}  // namespace exercise_kind

// Both operation menus, the screen's and the exercises'; only the exercises'
// offers the sign change.
namespace operation {
inline constexpr int kAddition = 1;
inline constexpr int kSubtraction = 2;
inline constexpr int kSignChangeExercise = 3;
}  // namespace operation

}  // namespace choices
