// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// A top-level header, for the layer check's own test.
#pragma once
