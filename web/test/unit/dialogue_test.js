// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// Where the session's lines go: both views get the same output; an echoed
// line goes to the terminal only when it did not echo it itself; each wait
// announces the reply and describes the field; the end shows the closing
// note and is what shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { dialogueListener } = await import('../../page/velmora-dialogue.js');
const CLOSING_NOTE = (await import('../../page/velmora-page-texts.js')).pageTexts('it').closing;

function listener({ view = 'terminal', open = true } = {}) {
  document.body.innerHTML = '<div id="announcer"></div><p id="question"></p>';
  const log = [];
  const fake = (name, extra = {}) => new Proxy(extra, {
    get: (target, method) => target[method] ||
      ((...args) => log.push([`${name}.${method}`, ...args])),
  });
  const closed = [];
  const scored = [];
  const views = { current: view, showLatest: () => log.push(['views.showLatest']) };
  const scrolled = [];
  window.scrollTo = (x, y) => scrolled.push(y);
  return {
    log, closed, scrolled,
    announcer: document.getElementById('announcer'),
    question: document.getElementById('question'),
    listener: dialogueListener({
      reading: fake('reading'),
      terminal: fake('terminal', { isOpen: () => open }),
      views,
      announcer: document.getElementById('announcer'),
      question: document.getElementById('question'),
      closed: (time) => closed.push(time),
      score: { marked: (mark) => scored.push(mark), ended: (status) => scored.push(status) },
    }),
    scored,
  };
}

test('output goes to both views alike', () => {
  const { listener: heard, log } = listener();
  heard.output('Ciao\n> ');
  assert.deepEqual(log, [['reading.append', 'Ciao\n> '], ['terminal.write', 'Ciao\n> ']]);
});

test('an echoed line: the terminal shows it once, and both mark the reply\'s start', () => {
  for (const open of [true, false]) {
    const { listener: heard, log } = listener({ open });
    heard.echo('12\n');
    assert.deepEqual(log, [
      ['reading.append', '12\n'],
      ...(open ? [] : [['terminal.write', '12\n']]),
      ['reading.markReply'],
      ['terminal.markReply'],
    ], `terminal open: ${open}`);
  }
});

test('a wait announces the reply and describes the field with its last line', () => {
  const cases = [
    // [reply, question after, announced]
    ['Giusto!\nQuanto fa 3 + 4?\n> ', '>', 'Giusto!\nQuanto fa 3 + 4?\n> '],
    ['Scrivi il numero:  \n\n  \n', 'Scrivi il numero:', 'Scrivi il numero:  \n\n  \n'],
    ['  Valore?  ', 'Valore?', '  Valore?  '],
    ['\n \n', 'prima', 'prima'],
    ['', 'prima', 'prima'],
  ];
  for (const [reply, question, announced] of cases) {
    const state = listener();
    state.question.textContent = 'prima';
    state.announcer.textContent = 'prima';
    state.listener.waiting(reply);
    assert.equal(state.question.textContent, question, JSON.stringify(reply));
    if (reply.trim() || reply === '') assert.equal(state.announcer.textContent, announced);
    assert.deepEqual(state.log, [['views.showLatest']]);
  }
});

test('the end: the closing note in both views, announced, its time told, the end in view', (t) => {
  t.mock.method(performance, 'now', () => 1234);
  const cases = [
    // [view, last output ended its line]
    ['terminal', true],
    ['terminal', false],
    ['reading', true],
    ['reading', false],
  ];
  for (const [view, endsWithNewline] of cases) {
    const state = listener({ view });
    state.listener.finished(0, 'Arrivederci', endsWithNewline);
    const name = `${view}, ends its line: ${endsWithNewline}`;
    assert.deepEqual(state.log, [
      ['terminal.write', `${endsWithNewline ? '' : '\n'}\x1b[3m[${CLOSING_NOTE}]\x1b[0m\n`],
      ...(endsWithNewline ? [] : [['reading.append', '\n']]),
      ['reading.note', `[${CLOSING_NOTE}]`],
      ...(view === 'terminal' ? [['terminal.showEnd']] : []),
    ], name);
    assert.equal(state.announcer.textContent, `Arrivederci\n${CLOSING_NOTE}`, name);
    assert.deepEqual(state.closed, [1234], name);
    assert.equal(state.scrolled.length, view === 'reading' ? 1 : 0, name);
    assert.deepEqual(state.scored, [0], `${name}: the score is told how the session ended`);
  }
  assert.equal(CLOSING_NOTE, 'Velmora terminato \u2014 premi Invio per ricominciare');
});

test('a marked exercise goes to the score alone, never into the views', () => {
  const state = listener();
  const mark = { kind: 3, width: 4, answer: '1001', success: true };
  state.listener.marked(mark);
  assert.deepEqual(state.scored, [mark]);
  assert.deepEqual(state.log, []);
  assert.equal(state.announcer.textContent, '');
});

test('the prompt is on screen in the reading view, or in an open terminal', () => {
  const cases = [['reading', false, true], ['reading', true, true], ['terminal', true, true],
    ['terminal', false, false]];
  for (const [view, open, visible] of cases) {
    assert.equal(listener({ view, open }).listener.promptVisible(), visible, `${view} ${open}`);
  }
});
