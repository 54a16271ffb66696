// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The operation screens: the sign change of a typed bit string, and the
// addition or subtraction of two operands with the overflow verdict.
#pragma once

void operaz_unarie();
void operazioni();
