// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// window.velmora, which the browser tests read: with no session yet it
// answers as an empty one; typing goes through the terminal with Enter as a
// terminal sends it; the type size is the reading view's or the terminal's,
// whichever shows.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { testHooks } = await import('../../page/velmora-hooks.js');
const { fontSizeFor } = await import('../../page/velmora-type.js');

function stands() {
  const typed = [];
  const shown = [];
  const session = {
    status: 2, firstPromptAt: 40, latencies: [5, 7],
    stdout: () => 'Numero? ',
    isWaiting: () => true,
    sessionBytes: () => Uint8Array.of(0x4e, 0xe8),
  };
  const visit = { session: null, bytes: () => Uint8Array.of(0x41, 0xe0) };
  const terminal = { type: (text) => typed.push(text), screen: () => 'schermo',
    fontSize: () => 21, columns: () => 107 };
  const views = { current: 'terminal', show: (view) => { shown.push(view); return 'shown'; } };
  const hooks = testHooks({ ready: 'ready', visit, terminal, views,
    dialogue: { clientWidth: 1000 } });
  return { hooks, visit, session, views, typed, shown };
}

test('before the first session: no output, no status, not waiting', () => {
  const { hooks } = stands();
  assert.equal(hooks.ready, 'ready');
  assert.equal(hooks.stdout(), '');
  assert.equal(hooks.exitStatus(), null);
  assert.equal(hooks.waitingForInput(), false);
  assert.equal(hooks.sessionText(), '');
  assert.equal(hooks.downloadText(), 'A\u00e0');
});

test('the current session: its output, status, wait, timings and bytes, one character each', () => {
  const { hooks, visit, session } = stands();
  visit.session = session;
  assert.equal(hooks.stdout(), 'Numero? ');
  assert.equal(hooks.exitStatus(), 2);
  assert.equal(hooks.waitingForInput(), true);
  assert.equal(hooks.sessionText(), 'N\u00e8');
  const timings = hooks.timings();
  assert.deepEqual(timings, { firstPrompt: 40, answerToPrompt: [5, 7] });
  timings.answerToPrompt.push(9);
  assert.deepEqual(session.latencies, [5, 7], 'a copy');
});

test('typing is the terminal\'s, Enter as a carriage return; Ctrl-D ends the input', () => {
  const { hooks, typed } = stands();
  hooks.type('12\n3\n');
  hooks.endOfInput();
  assert.deepEqual(typed, ['12\r3\r', '\x04']);
  assert.equal(hooks.screen(), 'schermo');
  assert.equal(hooks.columns(), 107);
});

test('the view and the type size of whichever view shows', () => {
  const { hooks, views, shown } = stands();
  assert.equal(hooks.view(), 'terminal');
  assert.equal(hooks.fontSize(), 21);
  views.current = 'reading';
  assert.equal(hooks.fontSize(), fontSizeFor(1000));
  assert.notEqual(fontSizeFor(1000), 21);
  assert.equal(hooks.showView('reading'), 'shown');
  assert.deepEqual(shown, ['reading']);
});
