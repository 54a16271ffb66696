// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// docs/web-page.md's module table names every module of the page, so that a
// module added or renamed cannot go unexplained.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';

const page = new URL('../../page/', import.meta.url);
const doc = readFileSync(new URL('../../../docs/web-page.md', import.meta.url), 'utf8');

test('every module in web/page/ has its row in docs/web-page.md', () => {
  const modules = readdirSync(page).filter((name) => name.endsWith('.js'));
  assert.ok(modules.includes('velmora-page.js'));
  const rows = new Set(Array.from(doc.matchAll(/^\| `([^`]+\.js)` \|/gm), (match) => match[1]));
  assert.deepEqual(modules.filter((name) => !rows.has(name)), []);
  assert.deepEqual([...rows].filter((name) => !modules.includes(name)), [], 'rows for no module');
});
