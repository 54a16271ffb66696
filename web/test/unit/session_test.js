// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// One session: lines handed over and read, the echo at the moment a line is
// first read, the session as `velmora --echo` writes it, what the listener
// hears, and the timings.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { Session } = await import('../../page/velmora-session.js');
const { latin1 } = await import('../../page/velmora-download.js');

const bytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

// A listener that writes down what it hears, in order.
function recorder({ visible = true } = {}) {
  const heard = [];
  return {
    heard,
    output: (text) => heard.push(['output', text]),
    echo: (text) => heard.push(['echo', text]),
    waiting: (reply) => heard.push(['waiting', reply]),
    marked: (mark) => heard.push(['marked', mark]),
    finished: (status, reply, endsWithNewline) =>
      heard.push(['finished', status, reply, endsWithNewline]),
    promptVisible: () => visible,
  };
}

// Lets the program's pending read run as far as it can.
const settle = () => new Promise((resolve) => setImmediate(resolve));

// A program that reads whole lines until the end of input and writes a
// prompt before each read: what `velmora --echo` does with them.
async function program(session, capacity = 4096) {
  for (;;) {
    session.write(bytes('> '));
    const read = await session.read(capacity);
    if (read.length === 0) break;
  }
  session.write(bytes('fine\n'));
  session.finished(0);
}

test('each line joins the session where the program first reads it', async () => {
  const cases = [
    // [what is handed over, in turn; the session as --echo writes it]
    [['1\n', ''], '> 1\n> fine\n'],
    [['1\n2\n', ''], '> 1\n> 2\n> fine\n'],
    [['12', ''], '> 12\n> fine\n'],
    [['', ''], '> fine\n'],
    [['\n', ''], '> \n> fine\n'],
    [['\n2\n\n', ''], '> \n> 2\n> \n> fine\n'],
    [['\xe8\n', ''], '> \xe8\n> fine\n'],
  ];
  for (const [handed, session] of cases) {
    const current = new Session(recorder());
    const done = program(current);
    for (const chunk of handed) {
      await settle();
      current.receive(bytes(chunk));
    }
    await done;
    assert.equal(latin1(current.sessionBytes()), session, JSON.stringify(handed));
    assert.equal(latin1(current.sessionBytes()), session, 'asked twice');
  }
});

test('a line read in parts is echoed once, at its first part', async () => {
  const listener = recorder();
  const session = new Session(listener);
  session.receive(bytes('12345\n'));
  const parts = [];
  for (let i = 0; i < 3; i++) parts.push(latin1(await session.read(2)));
  assert.deepEqual(parts, ['12', '34', '5\n']);
  assert.deepEqual(listener.heard.filter(([kind]) => kind === 'echo'), [['echo', '12345\n']]);
  assert.equal(latin1(session.sessionBytes()), '12345\n');
});

test('the listener hears output, echo, each wait with its reply, each mark, and the end', async () => {
  const listener = recorder();
  const session = new Session(listener);
  const done = program(session);
  await settle();
  session.receive(bytes('7'));
  await settle();
  // What the program's Module.velmoraPage.marked hands over once an exercise is marked.
  const mark = { kind: 2, right: false };
  session.marked(mark);
  session.receive(bytes(''));
  await done;
  assert.deepEqual(listener.heard, [
    ['output', '> '],
    ['waiting', '> '],
    ['echo', '7\n'],
    ['output', '> '],
    ['waiting', '> '],
    ['marked', { kind: 2, right: false }],
    ['output', 'fine\n'],
    ['finished', 0, 'fine\n', true],
  ]);
});

test('the end says whether the last output ended its line', () => {
  for (const [written, endsWithNewline] of [['a\n', true], ['a', false], ['a\nb', false]]) {
    const listener = recorder();
    const session = new Session(listener);
    session.write(bytes(written));
    session.finished(3);
    assert.deepEqual(listener.heard.at(-1), ['finished', 3, written, endsWithNewline]);
    assert.equal(session.status, 3);
  }
  const listener = recorder();
  new Session(listener).finished(0);
  assert.deepEqual(listener.heard, [['finished', 0, '', true]], 'nothing written ends no line');
});

test('the session is answered once a line with text is read, not before', async () => {
  for (const [handed, answered] of [['', false], ['\n', true], ['x', true]]) {
    const session = new Session(recorder());
    session.receive(bytes(handed));
    assert.equal(session.answered, false, 'handed over, not read');
    await session.read(10);
    assert.equal(session.answered, answered, JSON.stringify(handed));
  }
});

test('waiting: only while the program waits and has not ended', async () => {
  const session = new Session(recorder());
  assert.equal(session.isWaiting(), false);
  const read = session.read(10);
  await settle();
  assert.equal(session.isWaiting(), true);
  session.receive(bytes('1\n'));
  assert.equal(session.isWaiting(), false);
  await read;
  session.read(10);
  await settle();
  session.finished(0);
  assert.equal(session.isWaiting(), false);
});

test('stdout is everything written, asked for as often as wanted', () => {
  const session = new Session(recorder());
  session.write(bytes('a'));
  assert.equal(session.stdout(), 'a');
  session.write(bytes('b\xff'));
  assert.equal(session.stdout(), 'ab\xff');
  assert.equal(session.stdout(), 'ab\xff');
});

test('the first prompt counts once it is on screen; each answer\'s time to the next wait', async (t) => {
  let now = 100;
  t.mock.method(performance, 'now', () => now);
  let visible = false;
  const session = new Session({ ...recorder(), promptVisible: () => visible });
  let read = session.read(10);
  await settle();
  assert.equal(session.firstPromptAt, null, 'not on screen');
  now = 150;
  session.receive(bytes('1\n'));
  now = 180;
  await read;
  visible = true;
  now = 230;
  read = session.read(10);
  await settle();
  assert.equal(session.firstPromptAt, 230);
  assert.deepEqual(session.latencies, [80]);
  now = 300;
  session.receive(bytes('2\n'));
  now = 310;
  session.receive(bytes('3\n'));
  await read;
  now = 400;
  await session.read(10);
  read = session.read(10);
  await settle();
  assert.deepEqual(session.latencies, [80, 100], 'from the first line handed over');
  assert.equal(session.firstPromptAt, 230);
});

test('a view opened while the program waits puts the first prompt on screen then', async (t) => {
  let now = 10;
  t.mock.method(performance, 'now', () => now);
  const session = new Session(recorder({ visible: false }));
  session.promptShown();
  assert.equal(session.firstPromptAt, null, 'the program is not waiting');
  const read = session.read(10);
  await settle();
  now = 70;
  session.promptShown();
  assert.equal(session.firstPromptAt, 70);
  now = 90;
  session.promptShown();
  assert.equal(session.firstPromptAt, 70, 'only the first');
  session.receive(bytes('1\n'));
  await read;
});
