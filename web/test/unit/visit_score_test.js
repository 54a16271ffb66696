// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The score the student sees and what reaches an LMS: each mark counted
// once, shown as the console shows it, in a live region that changes only
// when an exercise is marked; the LMS's kept score adopted when its report
// begins, with the marks made before it; the quit entry and leaving told.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { VisitScore } = await import('../../page/velmora-visit-score.js');
const { Score } = await import('../../page/velmora-score.js');

// A report that notes what it is told and counts into its own score, as
// LmsReport does.
function fakeReport(kept = new Score()) {
  const told = [];
  return {
    score: kept, told,
    mark(mark) { this.score.add(mark); told.push(['mark', mark.kind, mark.success]); },
    quit() { told.push(['quit']); },
    finish() { told.push(['finish']); },
  };
}

function shown() {
  document.body.innerHTML = '<p id="score" role="status">Punteggio: 0 su 0</p>';
  return document.getElementById('score');
}

test('each mark counts once, by the kind the program numbers', () => {
  const element = shown();
  const visit = new VisitScore(element);
  assert.equal(element.textContent, 'Punteggio: 0 su 0');
  visit.marked({ kind: 0, success: true });
  visit.marked({ kind: 4, success: false });
  visit.marked({ kind: 2, success: true });
  assert.equal(element.textContent, 'Punteggio: 2 su 3');
  assert.deepEqual(visit.score.byKind['decimal-to-ca2'], { right: 1, done: 1 });
  assert.deepEqual(visit.score.byKind.subtraction, { right: 0, done: 1 });
  assert.deepEqual(visit.score.byKind['sign-change'], { right: 1, done: 1 });
});

test('the live region changes only when a mark changes the text', async () => {
  const element = shown();
  let changes = 0;
  new window.MutationObserver(() => { changes += 1; }).observe(element,
    { childList: true, characterData: true, subtree: true });
  const visit = new VisitScore(element);
  visit.show();
  await new Promise((resolve) => setTimeout(resolve, 0));
  assert.equal(changes, 0, 'nothing to announce before an exercise');
  visit.marked({ kind: 1, success: false });
  await new Promise((resolve) => setTimeout(resolve, 0));
  assert.equal(changes > 0, true);
});

test('an LMS\'s report takes over the score it kept, and the marks made before it came', () => {
  const element = shown();
  const visit = new VisitScore(element);
  visit.marked({ kind: 3, success: true });
  const report = fakeReport(Score.parse('1/1 0/1 0/0 0/0 0/0'));
  visit.connect(report);
  assert.equal(element.textContent, 'Punteggio: 2 su 3');
  assert.deepEqual(report.told, [['mark', 'addition', true]]);
  visit.marked({ kind: 4, success: true });
  assert.equal(element.textContent, 'Punteggio: 3 su 4');
  assert.deepEqual(report.told.at(-1), ['mark', 'subtraction', true]);
  assert.equal(visit.score, report.score, 'one score, the report\'s');
});

test('the quit entry completes the lesson, the end of input does not; leaving finishes', () => {
  const visit = new VisitScore(shown());
  visit.ended(0);
  visit.left();
  const report = fakeReport();
  visit.connect(report);
  visit.ended(1);
  visit.ended(2);
  assert.deepEqual(report.told, []);
  visit.ended(0);
  visit.left();
  assert.deepEqual(report.told, [['quit'], ['finish']]);
});
