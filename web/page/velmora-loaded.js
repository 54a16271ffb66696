// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The loader's interface for the page's modules. velmora-loader.js is a
// classic script that runs first and fetches their bundle, so they find it
// on window rather than importing (and so bundling) a second loader.
export const { ready, moduleOptions, terminal, started } = window.velmoraLoader;
