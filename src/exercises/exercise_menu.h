// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The exercise menu behind entry 3 of the main menu: conversion or
// operation exercises on random values.
#pragma once

void esercitazioni();
