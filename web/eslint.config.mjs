// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// ESLint's recommended rules for the page's modules (browser), the browser
// tests (Node.js) and the unit tests (Node.js modules on happy-dom's page).
// Run by `sh build.sh lint`.
import js from '@eslint/js';
import globals from 'globals';

export default [
  { ignores: ['node_modules/', 'bench/node_modules/', '.stryker-tmp/'] },
  js.configs.recommended,
  {
    files: ['page/**/*.js'],
    languageOptions: { sourceType: 'module', globals: globals.browser },
  },
  {
    files: ['*.mjs'],
    languageOptions: { sourceType: 'module', globals: globals.node },
  },
  {
    files: ['test/**/*.js', 'bench/**/*.js'],
    languageOptions: { sourceType: 'commonjs', globals: { ...globals.node, ...globals.browser } },
  },
  {
    // The unit tests import the page's modules as they are, on happy-dom's page.
    files: ['test/unit/**/*.js'],
    languageOptions: { sourceType: 'module', globals: { ...globals.node, ...globals.browser } },
  },
];
