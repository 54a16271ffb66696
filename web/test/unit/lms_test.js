// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The report to an LMS, against a recording stand-in for its API: where the
// API is found, what each exercise writes, the lesson's status, a resume,
// and an LMS that refuses or throws.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import {
  LmsReport, finalStatus, fitted, masteryOf, patternOf, responseOf, timespan,
} from '../../page/velmora-lms.js';
// The page's Italian texts, as its script brings them.
import '../../page/velmora-texts-it.js';
import { findApi, startLmsReport } from '../../page/velmora-lms-api.js';
import { VisitScore } from '../../page/velmora-visit-score.js';
import { Score } from '../../page/velmora-score.js';

// A window `depth` frames below the top one, whose API (if any) is at
// `apiAt` levels up (0: the window itself).
function frames(depth, apiAt) {
  const api = { name: 'the LMS' };
  let win = null;
  for (let level = depth; level >= 0; level -= 1) {
    const below = { parent: win };
    if (!win) below.parent = below;
    if (level === apiAt) below.API = api;
    win = below;
  }
  return { win, api };
}

test('the API is found in the window or up to ten windows above it', () => {
  for (const [depth, apiAt, found] of [[0, 0, true], [1, 1, true], [3, 2, true], [10, 10, true],
    [11, 11, false], [3, -1, false]]) {
    const { win, api } = frames(depth, apiAt);
    assert.equal(findApi(win), found ? api : null, `${depth} deep, API ${apiAt} up`);
  }
});

test('a window of another origin on the way up is passed over', () => {
  const api = { name: 'the LMS' };
  const top = { API: api };
  top.parent = top;
  const foreign = new Proxy({}, {
    get(target, property) {
      if (property === 'parent') return top;
      throw new Error('SecurityError');
    },
  });
  const page = { parent: foreign };
  assert.equal(findApi(page), api);
});

test('each window is asked once, the top one too', () => {
  const asked = [];
  const windowNamed = (name) => new Proxy({}, {
    get(target, property) {
      if (property === 'API') asked.push(name);
      return target[property];
    },
    set(target, property, value) { target[property] = value; return true; },
  });
  const top = windowNamed('top');
  top.parent = top;
  const frame = windowNamed('frame');
  frame.parent = top;
  assert.equal(findApi(frame), null);
  assert.deepEqual(asked, ['frame', 'top']);
});

test('then the window that opened the page, and those above it', () => {
  const api = { name: 'the LMS' };
  const lms = { API: api };
  lms.parent = lms;
  const opener = { parent: lms };
  opener.opener = null;
  const page = { opener };
  page.parent = page;
  assert.equal(findApi(page), api);
  const alone = {};
  alone.parent = alone;
  assert.equal(findApi(alone), null);
  const throwing = { get opener() { throw new Error('SecurityError'); } };
  throwing.parent = throwing;
  assert.equal(findApi(throwing), null);
});

test('texts longer than the data model holds are cut with a mark', () => {
  assert.equal(fitted('1'.repeat(255)), '1'.repeat(255));
  const cut = fitted('01'.repeat(512));
  assert.equal(cut.length, 255);
  assert.equal(cut, '01'.repeat(126) + '...');
  assert.equal(fitted(''), '');
});

test('time spans are HH:MM:SS.SS', () => {
  for (const [ms, text] of [[0, '00:00:00.00'], [9, '00:00:00.00'], [61250, '00:01:01.25'],
    [3599990, '00:59:59.99'], [36000000, '10:00:00.00'], [-5, '00:00:00.00'],
    [1e12, '9999:46:40.00']]) {
    assert.equal(timespan(ms), text, String(ms));
  }
});

test('the mastery score is a number from 0 to 100, or none', () => {
  for (const [text, mastery] of [['', null], ['80', 80], ['80.5', 80.5], [' 60 ', 60], ['0', 0],
    ['100', 100], ['101', null], ['-5', null], ['abc', null], ['8O', null], ['66.67', 66.67],
    ['1e1', null], ['0x10', null], ['5 5', null]]) {
    assert.equal(masteryOf(text), mastery, JSON.stringify(text));
  }
});

test('the quit entry completes, or passes or fails against the mastery score', () => {
  const scoreOf = (right, done) => {
    const score = new Score();
    for (let i = 0; i < done; i += 1) score.add({ kind: 'addition', success: i < right });
    return score;
  };
  for (const [right, done, mastery, status] of [[0, 0, null, 'completed'], [1, 2, null, 'completed'],
    [0, 0, 80, 'completed'], [4, 5, 80, 'passed'], [3, 5, 80, 'failed'], [5, 5, 100, 'passed'],
    [0, 1, 0, 'passed']]) {
    assert.equal(finalStatus(scoreOf(right, done), mastery), status, `${right}/${done} vs ${mastery}`);
  }
});

test('an operation answers with its result and its overflow reply', () => {
  assert.equal(responseOf({ answer: '1001', overflowReply: '0' }), '1001 0');
  assert.equal(responseOf({ answer: '0111' }), '0111');
  assert.equal(patternOf({ expected: '1001', expectedOverflow: '1' }), '1001 1');
  assert.equal(patternOf({ expected: '-3' }), '-3');
});

// A stand-in for an LMS's API: it keeps what it is told, answers what it is
// given, and refuses the elements in `refused`.
function fakeLms(values = {}, { refused = [], initialize = 'true', throwing = false } = {}) {
  const lms = { values: { ...values }, calls: [] };
  const record = (name, result) => (...args) => {
    lms.calls.push([name, ...args]);
    if (throwing) throw new Error('the LMS is gone');
    return result(...args);
  };
  lms.api = {
    LMSInitialize: record('LMSInitialize', () => initialize),
    LMSGetValue: record('LMSGetValue', (element) => lms.values[element] ?? ''),
    LMSSetValue: record('LMSSetValue', (element, value) => {
      if (refused.includes(element)) return 'false';
      lms.values[element] = value;
      return 'true';
    }),
    LMSCommit: record('LMSCommit', () => 'true'),
    LMSFinish: record('LMSFinish', () => 'true'),
  };
  lms.named = (name) => lms.calls.filter((call) => call[0] === name);
  return lms;
}

const wrongAddition = {
  kind: 'addition', width: 4, answer: '0111', expected: '1001', expectedOverflow: '1', success: false,
};
const rightSubtraction = {
  kind: 'subtraction', width: 8, answer: '00000010', overflowReply: '0', expected: '00000010',
  expectedOverflow: '0', success: true,
};

test('each exercise is an interaction, the score and the counts, then a commit', () => {
  let clock = 1000;
  const lms = fakeLms({ 'cmi.core.entry': 'ab-initio' });
  const report = new LmsReport(lms.api, () => clock);
  assert.equal(report.start().done, 0);
  assert.equal(lms.values['cmi.core.lesson_status'], 'incomplete');
  clock += 65250;
  report.mark(wrongAddition);
  report.mark(rightSubtraction);
  assert.deepEqual(
    Object.fromEntries(Object.entries(lms.values).filter(([key]) => key.startsWith('cmi.interactions'))),
    {
      'cmi.interactions.0.id': 'esercizio-1-addition-4bit',
      'cmi.interactions.0.type': 'fill-in',
      'cmi.interactions.0.student_response': '0111',
      'cmi.interactions.0.correct_responses.0.pattern': '1001 1',
      'cmi.interactions.0.result': 'wrong',
      'cmi.interactions.1.id': 'esercizio-2-subtraction-8bit',
      'cmi.interactions.1.type': 'fill-in',
      'cmi.interactions.1.student_response': '00000010 0',
      'cmi.interactions.1.correct_responses.0.pattern': '00000010 0',
      'cmi.interactions.1.result': 'correct',
    });
  assert.equal(lms.values['cmi.core.score.raw'], '50');
  assert.equal(lms.values['cmi.core.score.min'], '0');
  assert.equal(lms.values['cmi.core.score.max'], '100');
  assert.equal(lms.values['cmi.suspend_data'], '0/0 0/0 0/0 0/1 1/1');
  assert.equal(lms.values['cmi.core.session_time'], '00:01:05.25');
  assert.equal(lms.named('LMSCommit').length, 3);
  assert.equal(lms.values['cmi.core.lesson_status'], 'incomplete');
  report.quit();
  assert.equal(lms.values['cmi.core.lesson_status'], 'completed');
  report.finish();
  report.finish();
  report.mark(wrongAddition);
  assert.equal(lms.values['cmi.core.exit'], '');
  assert.equal(lms.named('LMSFinish').length, 1);
  assert.equal(lms.values['cmi.interactions.2.id'], undefined);
  assert.equal(lms.named('LMSCommit').length, 4, 'the quit entry commits');
  for (const name of ['LMSInitialize', 'LMSCommit', 'LMSFinish']) {
    assert.ok(lms.named(name).every((call) => call.length === 2 && call[1] === ''),
      `${name} takes the empty string, and only that`);
  }
});

test('leaving writes the whole time spent, past the last exercise', () => {
  let clock = 5000;
  const lms = fakeLms();
  const report = new LmsReport(lms.api, () => clock);
  report.start();
  clock += 1000;
  report.mark(wrongAddition);
  clock += 3601250;
  report.finish();
  assert.equal(lms.values['cmi.core.session_time'], '01:00:02.25');
  const unclocked = fakeLms();
  const byDate = new LmsReport(unclocked.api);
  byDate.start();
  byDate.finish();
  assert.match(unclocked.values['cmi.core.session_time'], /^00:00:0\d\.\d\d$/, 'the clock by default');
});

test('a value the LMS does not have, or will not give, is the empty text', () => {
  for (const [given, read] of [[null, ''], [undefined, ''], [0, '0'], ['resume', 'resume']]) {
    const api = { LMSGetValue: () => given };
    assert.equal(new LmsReport(api, () => 0).get('cmi.core.entry'), read, String(given));
  }
  const throwing = { LMSGetValue: () => { throw new Error('not initialized'); } };
  assert.equal(new LmsReport(throwing, () => 0).get('cmi.core.entry'), '');
});

test('a student who comes back goes on with the same score and numbering', () => {
  const lms = fakeLms({
    'cmi.core.entry': 'resume', 'cmi.suspend_data': '1/1 0/1 0/0 0/0 0/0',
    'cmi.interactions._count': '2', 'cmi.core.lesson_status': 'incomplete',
    'cmi.student_data.mastery_score': '60',
  });
  const report = new LmsReport(lms.api, () => 0);
  assert.equal(report.start().text(), 'Punteggio: 1 su 2');
  report.mark(rightSubtraction);
  assert.equal(lms.values['cmi.interactions.2.id'], 'esercizio-3-subtraction-8bit');
  assert.equal(lms.values['cmi.core.score.raw'], '66.67');
  assert.equal(lms.values['cmi.suspend_data'], '1/1 0/1 0/0 0/0 1/1');
  report.finish();
  assert.equal(lms.values['cmi.core.exit'], 'suspend');
  const again = fakeLms({ 'cmi.core.entry': 'resume', 'cmi.suspend_data': lms.values['cmi.suspend_data'] });
  const next = new LmsReport(again.api, () => 0);
  assert.equal(next.start().text(), 'Punteggio: 2 su 3');
  next.quit();
  assert.equal(again.values['cmi.core.lesson_status'], 'completed');
});

test('only a resumed attempt takes its score from the data the LMS kept', () => {
  for (const entry of ['ab-initio', '']) {
    const lms = fakeLms({ 'cmi.core.entry': entry, 'cmi.suspend_data': '1/1 0/0 0/0 0/0 0/0' });
    assert.equal(new LmsReport(lms.api, () => 0).start().done, 0, JSON.stringify(entry));
  }
});

test('a finished lesson is not made incomplete again, and a mastery score decides', () => {
  const lms = fakeLms({ 'cmi.core.lesson_status': 'passed', 'cmi.student_data.mastery_score': '75' });
  const report = new LmsReport(lms.api, () => 0);
  report.start();
  assert.equal(lms.values['cmi.core.lesson_status'], 'passed');
  report.mark(wrongAddition);
  report.quit();
  assert.equal(lms.values['cmi.core.lesson_status'], 'failed');
});

test('an LMS that refuses values or throws is never an error', () => {
  const refusing = fakeLms({}, { refused: ['cmi.interactions.0.student_response', 'cmi.core.score.raw'] });
  const report = new LmsReport(refusing.api, () => 0);
  report.start();
  report.mark(wrongAddition);
  assert.equal(refusing.values['cmi.interactions.0.result'], 'wrong');
  assert.equal(refusing.values['cmi.suspend_data'], '0/0 0/0 0/0 0/1 0/0');
  const throwing = fakeLms({}, { throwing: true });
  const gone = new LmsReport(throwing.api, () => 0);
  assert.equal(gone.start(), null);
  gone.mark(wrongAddition);
  gone.quit();
  gone.finish();
  assert.equal(throwing.calls.length, 1);
});

test('an LMS that will not begin is left alone', () => {
  const lms = fakeLms({}, { initialize: 'false' });
  const report = new LmsReport(lms.api, () => 0);
  assert.equal(report.start(), null);
  report.mark(wrongAddition);
  report.quit();
  report.finish();
  assert.deepEqual(lms.calls, [['LMSInitialize', '']]);
});

test('the report is fetched only for an LMS, begun, fed the marks and finished on leaving', async () => {
  const cases = [
    // [an LMS launched the page, it begins, the report's module comes, reported to]
    [false, true, true, false],
    [true, true, true, true],
    [true, false, true, false],
    [true, true, false, false],
  ];
  for (const [launched, begins, comes, reported] of cases) {
    const name = JSON.stringify({ launched, begins, comes });
    const lms = fakeLms({}, { initialize: begins ? 'true' : 'false' });
    const listeners = {};
    const win = {
      API: launched ? lms.api : undefined,
      document: { baseURI: 'https://scuola.test/corso/velmora/index.html?seed=3' },
      addEventListener: (type, listener) => { listeners[type] = listener; },
    };
    win.parent = win;
    const asked = [];
    const load = (url) => {
      asked.push(url);
      return comes ? Promise.resolve({ LmsReport }) : Promise.reject(new Error('offline'));
    };
    const score = new VisitScore({ textContent: '' });
    score.marked({ ...wrongAddition, kind: 3 });
    await startLmsReport(win, score, load);
    assert.deepEqual(asked, launched ? ['https://scuola.test/corso/velmora/velmora-lms.js'] : [],
      name);
    assert.equal(lms.named('LMSInitialize').length, launched && comes ? 1 : 0, name);
    assert.equal(lms.values['cmi.interactions.0.result'], reported ? 'wrong' : undefined,
      `${name}: the mark made before`);
    assert.equal(typeof listeners.pagehide, launched ? 'function' : 'undefined', name);
    if (listeners.pagehide) listeners.pagehide();
    assert.equal(lms.named('LMSFinish').length, reported ? 1 : 0, `${name}: leaving`);
  }
});
