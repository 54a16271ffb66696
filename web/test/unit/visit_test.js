// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The visit: lines sent before the program, during a session and after its
// end; Ctrl-D; the terminal's lines; the download's bytes; and when leaving
// asks first.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { Visit } = await import('../../page/velmora-visit.js');

const text = (bytes) => new TextDecoder().decode(bytes);

// A session that notes what it is handed; its bytes are its name and lines.
class FakeSession {
  constructor(name) {
    this.name = name;
    this.received = [];
    this.status = null;
    this.answered = false;
  }

  receive(bytes) {
    this.received.push(text(bytes));
  }

  sessionBytes() {
    return new TextEncoder().encode(`[${this.name}:${this.received.join('')}]`);
  }
}

function visit() {
  const log = [];
  let made = 0;
  const current = new Visit({
    begin: () => {
      made += 1;
      log.push(`begin ${made}`);
      return { session: new FakeSession(made), running: `running ${made}` };
    },
    cleared: () => log.push('cleared'),
    showTyped: (typed) => log.push(`typed ${JSON.stringify(typed)}`),
  });
  return { current, log };
}

const press = (timeStamp) => ({ timeStamp });

test('lines sent before the program runs reach it first, in order', () => {
  const { current, log } = visit();
  current.sendLine('1', null);
  current.sendLine('', null);
  current.sendWithoutLineEnd('x');
  current.terminalLine(Uint8Array.of(50, 10));
  assert.equal(current.start(), 'running 1');
  assert.deepEqual(current.session.received, ['1\n', '\n']);
  assert.deepEqual(log, ['begin 1'], 'nothing shown as typed, nothing from the terminal');
  current.sendLine('2', press(5));
  assert.deepEqual(current.session.received, ['1\n', '\n', '2\n']);
});

test('during a session each line goes to it and shows as typed in the terminal', () => {
  const { current, log } = visit();
  current.start();
  current.sendLine('-12', press(1));
  current.sendWithoutLineEnd('3');
  current.sendWithoutLineEnd('');
  current.terminalLine(Uint8Array.of(52, 10));
  assert.deepEqual(current.session.received, ['-12\n', '3', '', '4\n']);
  assert.deepEqual(log, ['begin 1', 'typed "-12\\r\\n"', 'typed "3"']);
});

test('after the end only a press begun once the closing note showed starts again', () => {
  const cases = [
    // [closing note shown at, the press began at, restarts]
    [null, 100, false],
    [100, 50, false],
    [100, 100, false],
    [100, 100.5, true],
    [100, 5000, true],
  ];
  for (const [closedAt, pressedAt, restarts] of cases) {
    const { current, log } = visit();
    current.start();
    current.session.status = 0;
    if (closedAt !== null) current.closed(closedAt);
    current.sendLine('x', press(pressedAt));
    assert.deepEqual(log, restarts ? ['begin 1', 'cleared', 'begin 2'] : ['begin 1'],
      `closed at ${closedAt}, pressed at ${pressedAt}`);
    assert.deepEqual(current.session.received, [], 'the press that restarts is not a line');
  }
});

test('after the end Ctrl-D hands over nothing', () => {
  const { current, log } = visit();
  current.start();
  current.session.status = 0;
  current.closed(1);
  current.sendWithoutLineEnd('7');
  current.sendWithoutLineEnd('');
  assert.deepEqual(current.session.received, []);
  assert.deepEqual(log, ['begin 1']);
});

test('a new session forgets the old one\'s closing time', () => {
  const { current, log } = visit();
  current.start();
  current.session.status = 0;
  current.closed(100);
  current.sendLine('', press(200));
  current.session.status = 0;
  current.sendLine('', press(300));
  assert.deepEqual(log, ['begin 1', 'cleared', 'begin 2']);
});

test('after the end the terminal\'s Enter starts again, and nothing else does', () => {
  const cases = [
    [[10], true],
    [[52, 10], true],
    [[52], false],
    [[], false],
    [[4], false],
  ];
  for (const [bytes, restarts] of cases) {
    const { current, log } = visit();
    current.start();
    current.session.status = 1;
    current.terminalLine(Uint8Array.from(bytes));
    assert.equal(log.length, restarts ? 3 : 1, JSON.stringify(bytes));
  }
});

test('the download: every session of the visit, in order, the current one last', () => {
  const { current } = visit();
  assert.equal(text(current.bytes()), '', 'before the program');
  current.start();
  current.sendLine('1', press(1));
  assert.equal(text(current.bytes()), '[1:1\n]');
  current.session.status = 0;
  current.closed(10);
  current.sendLine('', press(20));
  current.sendLine('2', press(30));
  current.session.status = 0;
  current.terminalLine(Uint8Array.of(10));
  assert.equal(text(current.bytes()), '[1:1\n][2:2\n][3:]');
});

test('leaving asks once a session holds an answer or a session has ended', () => {
  const { current } = visit();
  assert.equal(current.asksBeforeLeaving(), false, 'before the program');
  current.start();
  assert.equal(current.asksBeforeLeaving(), false, 'nothing answered');
  current.session.answered = true;
  assert.equal(current.asksBeforeLeaving(), true, 'answered');
  current.session.status = 0;
  current.terminalLine(Uint8Array.of(10));
  assert.equal(current.asksBeforeLeaving(), true, 'a finished session, the new one unanswered');
});
