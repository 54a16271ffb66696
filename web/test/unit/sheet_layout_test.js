// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The worksheet laid out for paper: a block per exercise from its heading,
// what comes before the first one a block of its own, each column addition a
// block inside, and the blocks' text the program's, byte for byte; an
// English sheet laid out as the Italian one with the same seed.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { installPage } from './dom.js';

// Stryker runs this file from a copy of web/ alone: its configuration says
// where the project's transcripts are.
const ROOT = process.env.VELMORA_PROJECT_ROOT ||
  path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const TRANSCRIPTS = path.join(ROOT, 'tests', 'transcripts');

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
    ['x 1. Somma su 8 bit\n1.Somma su 8 bit\n 1. Somma\n1. \n',
      [['x 1. Somma su 8 bit\n', '1.Somma su 8 bit\n', ' 1. Somma\n', '1. \n']]],
    ['Sheet\n1. Addition on 8 bits\na\n', [['Sheet\n'], ['1. Addition on 8 bits\n', 'a\n']]],
    ['12. Conversione su 16 bit', [['12. Conversione su 16 bit']]],
    // A heading is a whole line, its number as long as it comes.
    ['Scheda\nx 1. Somma su 8 bit\n', [['Scheda\n', 'x 1. Somma su 8 bit\n']]],
    ['Scheda\n12. Somma su 4 bit\n', [['Scheda\n'], ['12. Somma su 4 bit\n']]],
  ];
  for (const [text, found] of cases) assert.deepEqual(groups(text), found, JSON.stringify(text));
});

test('each column addition is a block of its own inside its exercise', () => {
  document.body.innerHTML = '';
  const text = "1. Somma su 4 bit\n'RIPORTO': \t0110\n'OPERANDO 1': \t0011 +\n" +
    "'RISULTATO: \t1001\ndopo\n'RIPORTO': 1\n";
  const part = section('Soluzioni', text, 'solutions');
  assert.equal(part.tagName, 'SECTION');
  assert.equal(part.className, 'velmora-sheet-part velmora-sheet-part-solutions');
  assert.equal(part.getAttribute('aria-label'), 'Soluzioni');
  const [pre] = part.children;
  assert.equal(pre.className, 'velmora-sheet-block velmora-sheet-solutions');
  const sums = pre.querySelectorAll('.velmora-column-sum');
  assert.deepEqual(Array.from(sums, (sum) => sum.textContent),
    ["'RIPORTO': \t0110\n'OPERANDO 1': \t0011 +\n'RISULTATO: \t1001\n", "'RIPORTO': 1\n"],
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

// The blocks of a sheet, as [kind, lines, column additions' lines] each.
function shapeOf(text) {
  const feed = text.indexOf('\f');
  return [['exercises', text.slice(0, feed)], ['solutions', text.slice(feed + 1)]]
    .flatMap(([kind, part]) => Array.from(section(kind, part, kind).children, (pre) => [kind,
      pre.textContent.split('\n').length,
      Array.from(pre.querySelectorAll('.velmora-column-sum'),
        (sum) => sum.textContent.split('\n').length - 1)]));
}

test('the program\'s sheets in both languages: a block per exercise, the same layout', () => {
  document.body.innerHTML = '';
  const read = (name) => fs.readFileSync(path.join(TRANSCRIPTS, `${name}.out`), 'latin1');
  const italian = shapeOf(read('sheet_default_count'));
  // The header, then ten exercises in each half; each column addition its
  // four lines (carry, two operands, result).
  assert.equal(italian.length, 1 + 10 + 1 + 10);
  const sums = italian.flatMap(([, , columns]) => columns);
  assert.ok(sums.length > 0 && sums.every((lines) => lines === 4), JSON.stringify(sums));
  assert.deepEqual(shapeOf(read('english_sheet_default_count')), italian);
});
