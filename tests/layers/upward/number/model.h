// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The number model including the top layer without naming a folder: the
// layer check must see it.
#pragma once

#include "command_line.h"
