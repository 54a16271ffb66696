// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The main menu and its two submenus, from the welcome line until the user
// picks the quit entry.
#pragma once

// Returns after the quit entry; the end of input and failed streams unwind
// through it as exceptions.
void mainLoop();
