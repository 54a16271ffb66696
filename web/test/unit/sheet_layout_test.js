// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The worksheet laid out for paper: a block per exercise from its heading,
// what comes before the first one a block of its own, each column addition a
// block inside, and the blocks' text the program's, byte for byte.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { groups, section, shownText } = await import('../../page/velmora-sheet-layout.js');

test('an exercise runs from its heading to the next', () => {
  const cases = [
    ['', []],
    ['Scheda\n', [['Scheda\n']]],
    ['Scheda\n\n1. Somma su 8 bit\na\n2. Differenza su 4 bit\nb',
      [['Scheda\n', '\n'], ['1. Somma su 8 bit\n', 'a\n'], ['2. Differenza su 4 bit\n', 'b']]],
    ['1. Somma su 8 bit\n', [['1. Somma su 8 bit\n']]],
    ['1. Somma su 8 bit\n2. Somma su 16 bit\n', [['1. Somma su 8 bit\n'], ['2. Somma su 16 bit\n']]],
    ['x 1. Somma su 8 bit\n1. Somma su 8 bit!\n1.Somma su 8 bit\n',
      [['x 1. Somma su 8 bit\n', '1. Somma su 8 bit!\n', '1.Somma su 8 bit\n']]],
    ['12. Conversione su 16 bit', [['12. Conversione su 16 bit']]],
    // A heading is a whole line, its number as long as it comes.
    ['Scheda\nx 1. Somma su 8 bit\n', [['Scheda\n', 'x 1. Somma su 8 bit\n']]],
    ['Scheda\n12. Somma su 4 bit\n', [['Scheda\n'], ['12. Somma su 4 bit\n']]],
  ];
  for (const [text, found] of cases) assert.deepEqual(groups(text), found, JSON.stringify(text));
});

test('each column addition is a block of its own inside its exercise', () => {
  document.body.innerHTML = '';
  const text = "1. Somma su 4 bit\n'RIPORTO': 0110\n  0011 +\n'RISULTATO: 1001'\ndopo\n" +
    "'RIPORTO': 1\n";
  const part = section('Soluzioni', text, 'solutions');
  assert.equal(part.tagName, 'SECTION');
  assert.equal(part.className, 'velmora-sheet-part velmora-sheet-part-solutions');
  assert.equal(part.getAttribute('aria-label'), 'Soluzioni');
  const [pre] = part.children;
  assert.equal(pre.className, 'velmora-sheet-block velmora-sheet-solutions');
  const sums = pre.querySelectorAll('.velmora-column-sum');
  assert.deepEqual(Array.from(sums, (sum) => sum.textContent),
    ["'RIPORTO': 0110\n  0011 +\n'RISULTATO: 1001'\n", "'RIPORTO': 1\n"],
    'the last runs to the block\'s end');
  assert.equal(pre.textContent, text);
});

test('the view shows the program\'s text, the form feed between its halves', () => {
  const exercises = 'Scheda\n1. Somma su 8 bit\n  5 + 3\n2. Somma su 4 bit\n  1 + 1\n';
  const solutions = "1. Somma su 8 bit\n'RIPORTO': 0\n'RISULTATO: 8'\n";
  document.body.innerHTML = '';
  document.body.append(section('Esercizi', exercises, 'exercises'),
    section('Soluzioni', solutions, 'solutions'));
  assert.equal(document.querySelectorAll('.velmora-sheet-part-exercises pre').length, 3);
  assert.equal(shownText(document), `${exercises}\f${solutions}`);
});
