// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// A header beside this one is of the same layer: the layer check lets it be.
#pragma once

#include "reader.h"
