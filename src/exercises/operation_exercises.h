// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Operation exercises: the sum or difference of two random operands with
// the overflow question, and the sign change of a random bit string.
#pragma once

// Returns 1 when the user asks for the exercise menu again (-1), 0 when an
// exercise ran.
int eserc_operaz();
