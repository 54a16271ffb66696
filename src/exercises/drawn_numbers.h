// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The random values the exercises ask about, each in a fresh Number filled
// through its setters, so that drawing never reseeds the generator.
#pragma once

#include "number/number.h"

// `width` random bits (at least one), in `ca2` for type code 2 or in `bin`
// for type code 1, with the width and the type code set.
Number drawnBits(int width, int type);

// A random value of the `width`-bit two's-complement range, with the width set.
Number drawnValue(int width);
