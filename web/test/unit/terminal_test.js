// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The terminal view's rules that need no xterm.js: which keys are the
// browser's, what of the keyboard's data reaches the line discipline, and
// what is written before the terminal's files came (held, then shown at
// once when it opens, through a stand-in xterm.js and xterm-pty); and, on a
// stand-in buffer, the cursor's line rewrapped on a resize, the screen's
// text and the scroll to the latest reply.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { installPage } from './dom.js';

installPage();
const { TerminalView, keyForTerminal, keptInput } = await import('../../page/velmora-terminal.js');
const { FONT_FAMILY } = await import('../../page/velmora-type.js');

test('keys that are the browser\'s or the page\'s never reach the terminal', () => {
  const cases = [
    [{ key: 'a' }, true], [{ key: 'Enter' }, true], [{ key: 'Backspace' }, true],
    [{ key: 'd', ctrlKey: true }, true], [{ key: 'u', ctrlKey: true }, true],
    [{ key: 'c', ctrlKey: true }, false], [{ key: 'C', ctrlKey: true }, false],
    [{ key: 'v', ctrlKey: true }, false], [{ key: 'v', metaKey: true }, false],
    [{ key: 'c', ctrlKey: true, altKey: true }, true], [{ key: 'c' }, true],
    [{ key: 'Tab' }, false], [{ key: 'Escape' }, false], [{ key: 'ArrowUp' }, false],
    [{ key: 'ArrowDown' }, false], [{ key: 'ArrowLeft' }, false], [{ key: 'ArrowRight' }, false],
    [{ key: 'Home' }, false], [{ key: 'End' }, false], [{ key: 'PageUp' }, false],
    [{ key: 'PageDown' }, false], [{ key: 'Insert' }, false], [{ key: 'Delete' }, false],
    [{ key: 'ContextMenu' }, false], [{ key: 'F1' }, false], [{ key: 'F12' }, false],
    [{ key: 'F' }, true],
  ];
  for (const [event, kept] of cases) {
    assert.equal(keyForTerminal({ ctrlKey: false, metaKey: false, altKey: false, ...event }), kept,
      JSON.stringify(event));
  }
});

test('only text, Enter, Backspace, Ctrl-D, Ctrl-U and Ctrl-W reach the line discipline', () => {
  const cases = [
    ['12\r', '12\r'], ['\x7f\x08', '\x7f\x08'], ['\x04', '\x04'], ['\x15\x17', '\x15\x17'],
    ['è€', 'è€'], ['\n', '\n'],
    ['\x1b[A', ''], ['1\x1b[1;5C2', '12'], ['\x1b[Dx', 'x'], ['\x1bOP', ''], ['\x1bx', ''], ['\x1b', ''],
    // Alt+Enter: Enter.
    ['\x1b\r', '\r'],
    ['\x03\x1a\x00\x09\x0b\x1f', ''], ['a\tb', 'ab'],
  ];
  for (const [data, kept] of cases) assert.equal(keptInput(data), kept, JSON.stringify(data));
});

// xterm.js, its fit add-on and xterm-pty as far as the view uses them.
function standIns() {
  const seen = { written: [], options: null, handler: null, data: null, opened: null,
    resized: null, calls: [], observed: null, lines: [] };
  globalThis.Terminal = class {
    constructor(options) {
      this.options = options;
      seen.options = options;
      seen.term = this;
      this.textarea = { setAttribute: (name, value) => { seen.label = [name, value]; } };
    }
    loadAddon() {}
    open(container) { seen.opened = container; }
    attachCustomKeyEventHandler(handler) { seen.handler = handler; }
    onData(listener) { seen.data = listener; }
    onResize(listener) { seen.resized = listener; }
    write(data, callback) { seen.written.push(data); if (callback) callback(); }
    reset() { seen.calls.push('reset'); }
    focus() { seen.calls.push('focus'); }
    input(data, wasUserInput) { seen.calls.push(['input', data, wasUserInput]); }
  };
  globalThis.FitAddon = { FitAddon: class {} };
  globalThis.openpty = () => ({
    master: { activate: (discipline) => { seen.discipline = discipline; } },
    slave: {
      onReadable: (listener) => { seen.readable = listener; },
      read: () => seen.lines.shift(),
      write: (text) => seen.written.push(`pty:${text}`),
    },
  });
  globalThis.ResizeObserver = class {
    constructor(callback) { this.callback = callback; }
    observe(element) { seen.observed = [element, this.callback]; }
  };
  return seen;
}

test('written before the files came: held, then shown at once; reset forgets it', () => {
  const seen = standIns();
  const view = new TerminalView(document.body, { sizeFor: () => 17.5, shown: () => true,
    onLine: () => {} });
  assert.equal(view.isOpen(), false);
  view.write('Ciao\n');
  view.reset();
  view.write('Numero? ');
  view.write('5\n');
  view.showTyped('ignored');
  assert.equal(view.screen(), '');
  assert.equal(view.fontSize(), 17.5);
  assert.equal(view.columns(), 0);
  assert.deepEqual(seen.written, [], 'nothing before it opens');
  view.open();
  assert.equal(view.isOpen(), true);
  assert.deepEqual(seen.written, ['pty:Numero? 5\n']);
  assert.equal(seen.options.fontSize, 17.5);
  assert.equal(seen.options.scrollback, 10000);
  assert.equal(seen.opened, document.body);
  assert.deepEqual(seen.label, ['aria-label', 'Risposta nel terminale']);
  assert.equal(seen.handler, keyForTerminal);
  view.write('dopo');
  view.showTyped('12\r\n');
  assert.deepEqual(seen.written.slice(1), ['pty:dopo', '12\r\n']);
  const heard = [];
  seen.discipline.onData((data) => heard.push(data));
  seen.data('\x1b[A');
  seen.data('7\r');
  assert.deepEqual(heard, ['7\r'], 'the filter between keyboard and line discipline');
});

// A terminal `cols` wide whose buffer holds `rows` (each { text, wrapped },
// `wrapped` when the terminal wrapped the row above into it), the cursor at
// (`x`, `y`) in the buffer, `height` rows on screen from `top`. Writes run
// their callbacks at once and are noted; the fit add-on proposes `proposed`
// columns.
function buffered({ cols = 80, rows, x, y, height = 24, top = 0, proposed = cols, fontSize = 16 }) {
  const seen = { written: [], fitted: 0, scrolled: [], frames: [] };
  const line = (row) => row && {
    isWrapped: row.wrapped,
    length: seen.term.cols,
    // As xterm.js's, no cell outside the row.
    getCell: (at) => (at >= 0 && at < seen.term.cols ? { getChars: () => row.text[at] || '' } :
      undefined),
    translateToString: (trim) => (trim ? row.text.trimEnd() : row.text.padEnd(seen.term.cols)),
  };
  const buffer = { baseY: 0, cursorY: y, cursorX: x, viewportY: top, getLine: (at) => line(rows[at]) };
  seen.term = {
    cols, rows: height, options: { fontSize }, buffer: { active: buffer },
    write: (data, callback) => { seen.written.push(data); if (callback) callback(); },
    scrollToLine: (at) => seen.scrolled.push(at),
    scrollToBottom: () => seen.scrolled.push('bottom'),
  };
  const view = new TerminalView(document.body, { sizeFor: () => 16, shown: () => true,
    onLine: () => {} });
  view.term = seen.term;
  view.fitAddon = {
    proposeDimensions: () => ({ cols: proposed }),
    fit: () => { seen.fitted += 1; seen.term.cols = proposed; },
  };
  globalThis.requestAnimationFrame = (callback) => seen.frames.push(callback);
  return { view, seen };
}

const text = (length) => 'x'.repeat(length);

test('a resize rewraps the cursor\'s line and puts the cursor back in the same place in it', () => {
  const cases = [
    // [line's length, cursor's offset in it, columns, new columns, what is written]
    // Unwrapped and still fitting, or no change: the terminal alone.
    [0, 0, 80, 40, []],
    [8, 8, 80, 40, []],
    [40, 40, 80, 40, []],
    [100, 100, 120, 120, []],
    // Wrapped, or too long for the new width: a row down, rewrapped, back.
    [41, 41, 80, 40, ['\r\n', '\x1b[1A\x1b[2G']],
    [100, 100, 120, 60, ['\r\n', '\x1b[1A\x1b[41G']],
    [100, 100, 80, 120, ['\r\n', '\x1b[1A\x1b[101G']],
    [130, 10, 140, 60, ['\r\n', '\x1b[3A\x1b[11G']],
    [120, 120, 150, 60, ['\r\n', '\x1b[1G']],
  ];
  for (const [length, offset, cols, proposed, written] of cases) {
    // The line from row 2, after two rows of other output.
    const rows = [{ text: 'a', wrapped: false }, { text: 'b', wrapped: false }];
    for (let at = 0; at < Math.max(1, Math.ceil(length / cols)); at += 1) {
      rows.push({ text: text(length).slice(at * cols, (at + 1) * cols), wrapped: at > 0 });
    }
    const row = 2 + Math.floor(offset / cols);
    const { view, seen } = buffered({ cols, rows, x: offset % cols, y: row, proposed });
    view.fit();
    const name = `${length} long, at ${offset}, ${cols} to ${proposed} columns`;
    assert.deepEqual(seen.written.filter((data) => data !== ''), written, name);
    assert.ok(seen.fitted > 0, name);
    assert.equal(seen.term.cols, proposed, name);
    assert.equal(view.resizing, false, name);
  }
  // A line whose first rows left the scrollback: it begins at the buffer's top.
  const rows = [{ text: text(40), wrapped: true }, { text: text(20), wrapped: true }];
  const { view, seen } = buffered({ cols: 40, rows, x: 10, y: 1, proposed: 30 });
  view.fit();
  assert.deepEqual(seen.written.filter((data) => data !== ''), ['\r\n', '\x1b[1A\x1b[21G']);
});

test('a resize while the last one is being written waits for it, then fits again', () => {
  const rows = [{ text: text(100), wrapped: false }];
  const { view, seen } = buffered({ rows, x: 100, y: 0, cols: 120, proposed: 60 });
  // The terminal writes later, as xterm.js does.
  const pending = [];
  seen.term.write = (data, callback) => {
    seen.written.push(data);
    if (callback) pending.push(callback);
  };
  view.fit();
  view.fit();
  assert.deepEqual(seen.written, ['\r\n'], 'the second resize waits');
  pending.shift()();
  assert.deepEqual([seen.written.length, seen.fitted], [2, 1]);
  pending.shift()();
  assert.equal(view.resizing, false);
  assert.equal(seen.fitted, 2, 'then fitted to the width it has now');
});

test('a new type size waits a frame before the fit; a hidden terminal or no size does nothing', () => {
  const rows = [{ text: text(100), wrapped: false }];
  const resized = buffered({ rows, x: 100, y: 0, cols: 120, proposed: 60, fontSize: 13 });
  resized.view.fit();
  assert.equal(resized.seen.term.options.fontSize, 16);
  assert.deepEqual([resized.seen.fitted, resized.seen.written], [0, []], 'not before the frame');
  resized.seen.frames.shift()();
  assert.ok(resized.seen.fitted > 0);

  const hidden = buffered({ rows, x: 100, y: 0, cols: 120, proposed: 60 });
  hidden.view.shown = () => false;
  hidden.view.fit();
  const unmeasured = buffered({ rows, x: 100, y: 0, cols: 120, proposed: NaN });
  unmeasured.view.fit();
  const none = buffered({ rows, x: 100, y: 0, cols: 120 });
  none.view.fitAddon.proposeDimensions = () => undefined;
  none.view.fit();
  const busy = buffered({ rows, x: 100, y: 0, cols: 120, proposed: 60 });
  busy.view.resizing = true;
  busy.view.fit();
  for (const { seen } of [hidden, unmeasured, none, busy]) {
    assert.deepEqual([seen.fitted, seen.written], [0, []]);
  }
  assert.equal(new TerminalView(document.body, { sizeFor: () => 16, shown: () => true }).fit(),
    undefined, 'nothing to fit before it opens');
});

test('the screen: the rows in view, a wrapped row joined to the next', () => {
  const rows = [
    { text: 'prima', wrapped: false },
    { text: 'Numero? 12345', wrapped: false }, { text: '678', wrapped: true },
    { text: 'Ciao', wrapped: false }, { text: '', wrapped: false }, { text: '', wrapped: false },
  ];
  const cases = [
    // [first row in view, rows in view, screen]
    [1, 5, 'Numero? 12345678\nCiao'],
    [0, 2, 'prima\nNumero? 12345'],
    [0, 3, 'prima\nNumero? 12345678'],
    [2, 1, '678'],
    [3, 4, 'Ciao'],
  ];
  for (const [top, height, screen] of cases) {
    const { view } = buffered({ cols: 13, rows, x: 0, y: 3, top, height });
    assert.equal(view.screen(), screen, `${height} rows from ${top}`);
  }
  const { view } = buffered({ cols: 13, rows, x: 0, y: 3, top: 4, height: 4 });
  assert.equal(view.screen(), '', 'rows past the buffer are empty');
  // The last row in view ends there, its blanks trimmed, though it wraps on.
  const blanks = [{ text: 'Numero?      ', wrapped: false }, { text: '5', wrapped: true }];
  assert.equal(buffered({ cols: 13, rows: blanks, x: 1, y: 1, height: 1 }).view.screen(),
    'Numero?');
});

test('the reply\'s first row at the top when it is taller than the terminal, else the prompt', () => {
  const cases = [
    // [reply's first row, the cursor's row, rows on screen, scrolled to]
    [null, 50, 24, 'bottom'],
    [10, 33, 24, 'bottom'],
    [10, 34, 24, 10],
    [10, 60, 24, 10],
  ];
  for (const [reply, cursor, height, scrolled] of cases) {
    const rows = Array.from({ length: cursor + 1 }, () => ({ text: '', wrapped: false }));
    const { view, seen } = buffered({ rows, x: 0, y: reply ?? 0, height });
    if (reply !== null) view.markReply();
    seen.term.buffer.active.cursorY = cursor;
    view.showLatest();
    assert.deepEqual(seen.scrolled, [scrolled], `${reply} to ${cursor} in ${height}`);
    view.showEnd();
    assert.deepEqual(seen.scrolled, [scrolled, 'bottom']);
    assert.deepEqual(seen.written.filter((data) => data !== ''), [], 'nothing shown to wait');
    assert.equal(view.replyRow, null, 'the end forgets the reply');
  }
});

test('the open terminal: the line discipline between it and the session, its keys, its size', () => {
  const seen = standIns();
  const lines = [];
  const view = new TerminalView(document.body, { sizeFor: () => 15, shown: () => true,
    onLine: (bytes) => lines.push(bytes) });
  view.open();
  // What the line discipline writes reaches the terminal, its callback too.
  let done = 0;
  seen.discipline.write('eco', () => { done += 1; });
  assert.deepEqual([seen.written.at(-1), done], ['eco', 1]);
  // A resize of the terminal reaches it; binary input (mouse reports) never.
  const sizes = [];
  seen.discipline.onResize((size) => sizes.push(size));
  seen.resized({ cols: 60, rows: 20 });
  assert.deepEqual(sizes, [{ cols: 60, rows: 20 }]);
  let binary = 0;
  const subscription = seen.discipline.onBinary(() => { binary += 1; });
  subscription.dispose();
  assert.equal(binary, 0);
  // A line it hands over goes to the session.
  seen.lines.push([49, 50, 10]);
  seen.readable();
  assert.deepEqual(lines, [[49, 50, 10]]);
  // Typing for the tests comes as the keyboard's.
  view.type('7\r');
  view.reset();
  view.focus();
  assert.deepEqual(seen.calls, [['input', '7\r', true], 'reset', 'focus']);
  assert.equal(view.fontSize(), 15);
  seen.term.cols = 64;
  assert.equal(view.columns(), 64);
  // Its element's resizes fit it.
  assert.equal(seen.observed[0], document.body);
  let fits = 0;
  view.fit = () => { fits += 1; };
  seen.observed[1]();
  assert.equal(fits, 1);
});

test('before it opens, focus, the reply\'s row and the end touch nothing', () => {
  const seen = standIns();
  const view = new TerminalView(document.body, { sizeFor: () => 15, shown: () => true,
    onLine: () => {} });
  view.focus();
  view.markReply();
  view.showEnd();
  view.showLatest();
  assert.deepEqual([seen.calls, seen.written, view.replyRow], [[], [], null]);
});

test('the terminal\'s colours and type are the page\'s', () => {
  const seen = standIns();
  new TerminalView(document.body, { sizeFor: () => 15, shown: () => true, onLine: () => {} })
    .open();
  const css = readFileSync(new URL('../../page/velmora-page.css', import.meta.url), 'utf8');
  const rule = (selector) => new RegExp(`^${selector} \\{([^}]*)\\}`, 'm').exec(css)[1];
  const value = (block, name) => new RegExp(`^\\s*${name}: (#[0-9a-f]{6});`, 'm').exec(block)[1];
  const { theme } = seen.options;
  assert.equal(theme.background, value(rule('#terminal'), 'background'));
  assert.equal(theme.foreground, value(rule('body'), 'color'));
  assert.equal(theme.cursor, theme.foreground);
  assert.equal(seen.options.fontFamily, FONT_FAMILY);
  assert.equal(seen.options.cursorBlink, true);
});
