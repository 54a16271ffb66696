// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Included by its neighbour, for the layer check's own test.
#pragma once
