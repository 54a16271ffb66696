// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's bytes: one character per byte, chunks joined in order, and a
// download of exactly those bytes under its name.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { latin1, concatenate, saveBytes } = await import('../../page/velmora-download.js');

test('bytes become one character each, past any chunk size', () => {
  const all = new Uint8Array(20000).map((_, i) => i % 256);
  const text = latin1(all);
  assert.equal(text.length, 20000);
  for (const i of [0, 127, 128, 255, 8191, 8192, 8193, 16384, 19999]) {
    assert.equal(text.charCodeAt(i), i % 256, `byte ${i}`);
  }
  assert.equal(latin1(new Uint8Array(0)), '');
  assert.equal(latin1(Uint8Array.of(0xe8, 0x0a)), '\xe8\n');
});

test('chunks concatenate in order', () => {
  const cases = [
    [[], []],
    [[[1, 2]], [1, 2]],
    [[[1], [], [2, 3], [4]], [1, 2, 3, 4]],
    [[[], []], []],
  ];
  for (const [chunks, all] of cases) {
    assert.deepEqual(Array.from(concatenate(chunks.map((c) => Uint8Array.from(c)))), all,
      JSON.stringify(chunks));
  }
});

test('a download holds the bytes as they are, under its name, and lets go of them later', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const made = [];
  const revoked = [];
  t.mock.method(URL, 'createObjectURL', (blob) => {
    made.push(blob);
    return `blob:velmora/${made.length}`;
  });
  t.mock.method(URL, 'revokeObjectURL', (address) => revoked.push(address));
  const clicked = [];
  document.body.innerHTML = '';
  document.body.addEventListener('click', (event) => {
    clicked.push([event.target.href, event.target.download, event.target.isConnected]);
    event.preventDefault();
  });
  saveBytes(Uint8Array.of(0x3e, 0xe8, 0x0a, 0x00), 'velmora-sessione.txt');
  assert.deepEqual(clicked, [['blob:velmora/1', 'velmora-sessione.txt', true]]);
  assert.equal(document.body.children.length, 0, 'the link is gone');
  assert.equal(made[0].type, 'text/plain');
  assert.deepEqual(Array.from(new Uint8Array(await made[0].arrayBuffer())), [0x3e, 0xe8, 0x0a, 0x00]);
  t.mock.timers.tick(9999);
  assert.deepEqual(revoked, []);
  t.mock.timers.tick(1);
  assert.deepEqual(revoked, ['blob:velmora/1']);
});
