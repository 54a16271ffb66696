// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The rule every binding (the console's, the procedures' output, the
// generator) keeps: bindings nest and are released innermost first. A
// binding released out of turn would leave the dialogue bound to streams or
// a generator that may be gone, so it stops the program in every build.
#pragma once

namespace binding_order {

// Stops the program with a message naming `what` (a kind of binding) unless
// the binding being released is the innermost one.
void requireInnermost(bool isInnermost, const char* what);

}  // namespace binding_order
