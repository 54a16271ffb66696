// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Conversion exercises: convert a random value between decimal and two's
// complement, with the procedure shown after a wrong answer.
#pragma once

// Returns 1 when the user asks for the exercise menu again (-1), 0 when an
// exercise ran or the choice ended in an error text.
int eserc_conv();
