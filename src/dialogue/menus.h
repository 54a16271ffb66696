// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The three menus of the main loop. Each ends with a prompt and no line end,
// so the user answers on the same line.
#pragma once

void print_menu();
void print_conversione();
void print_operazioni();
