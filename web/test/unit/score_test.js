// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The visit's running score: counted from marks, shown as the console shows
// it, and carried in a text that only a well-formed score survives.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
// The page's Italian texts, as its script brings them.
import '../../page/velmora-texts-it.js';
import { KINDS, Score } from '../../page/velmora-score.js';

// Stryker runs this file from a copy of web/ alone: its configuration says
// where the project is.
const ROOT = process.env.VELMORA_PROJECT_ROOT || new URL('../../../', import.meta.url).pathname;

const mark = (kind, success) => ({ kind, success });

test('counts every marked exercise, in all and per kind', () => {
  const score = new Score();
  assert.equal(score.text(), 'Punteggio: 0 su 0');
  assert.equal(score.percent(), null);
  score.add(mark('addition', true));
  score.add(mark('addition', false));
  score.add(mark('sign-change', true));
  score.add(mark('no-such-kind', true));
  assert.equal(score.text(), 'Punteggio: 2 su 3');
  assert.deepEqual(score.byKind.addition, { right: 1, done: 2 });
  assert.deepEqual(score.byKind['sign-change'], { right: 1, done: 1 });
  assert.deepEqual(score.byKind.subtraction, { right: 0, done: 0 });
});

test('the percentage is 100 R / N to two decimals', () => {
  for (const [right, done, percent] of [[0, 1, 0], [1, 1, 100], [2, 3, 66.67], [1, 3, 33.33], [1, 8, 12.5]]) {
    const score = new Score();
    for (let i = 0; i < done; i += 1) score.add(mark('addition', i < right));
    assert.equal(score.percent(), percent, `${right} su ${done}`);
  }
});

test('the kinds are the program\'s, in its order, as the LMS\'s records name them', () => {
  const marks = readFileSync(`${ROOT}/src/exercises/marks.h`, 'utf8');
  const [, names] = /enum class ExerciseKind \{([^}]*)\}/.exec(marks);
  const program = names.split(',').map((name) => name.trim().replace(/^k/, '')
    .replace(/(?<=.)([A-Z])/g, '-$1').toLowerCase());
  assert.deepEqual(KINDS, program);
});

test('a score survives its text, kind by kind', () => {
  const score = new Score();
  KINDS.forEach((kind, index) => {
    for (let i = 0; i <= index; i += 1) score.add(mark(kind, i % 2 === 0));
  });
  const text = score.serialize();
  assert.equal(text, '1/1 1/2 2/3 2/4 3/5');
  const back = Score.parse(text);
  assert.deepEqual(back.byKind, score.byKind);
  assert.equal(back.text(), score.text());
  for (const [text, total] of [['12/34 0/0 0/0 0/0 999999/999999', 'Punteggio: 1000011 su 1000033'],
    [' 1/1 0/0 0/0 0/0 0/2\n', 'Punteggio: 1 su 3']]) {
    assert.equal(Score.parse(text).text(), total, JSON.stringify(text));
  }
});

test('a text that is not a score gives an empty one', () => {
  for (const text of ['', '1/1', '1/1 1/2 2/3 2/4', '1/1 1/2 2/3 2/4 3/5 0/0', '2/1 0/0 0/0 0/0 0/0',
    'a/1 0/0 0/0 0/0 0/0', '-1/2 0/0 0/0 0/0 0/0', '1/2  0/0 0/0 0/0 0/0', '1/2x 0/0 0/0 0/0 0/0', '1/1 0/0 0/0 0/0 0/0/0',
    '1234567/1234567 0/0 0/0 0/0 0/0', null, undefined, 7]) {
    const score = Score.parse(text);
    assert.equal(score.done, 0, JSON.stringify(text));
    assert.equal(score.right, 0, JSON.stringify(text));
  }
});
