// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The conversion screen: decimal to 4, 8 or 16-bit two's complement, and a
// two's-complement string of up to 64 bits to decimal, with the procedure.
#pragma once

// Runs the conversion the user picked: 1 decimal to two's complement, 2 the
// other way, -1 nothing; any other choice is answered with an error text.
void conversioni(int choice);
