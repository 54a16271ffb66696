// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The terminal view's rules that need no xterm.js: which keys are the
// browser's, what of the keyboard's data reaches the line discipline, and
// what is written before the terminal's files came (held, then shown at
// once when it opens, through a stand-in xterm.js and xterm-pty).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

installPage();
const { TerminalView, keyForTerminal, keptInput } = await import('../../page/velmora-terminal.js');

test('keys that are the browser\'s or the page\'s never reach the terminal', () => {
  const cases = [
    [{ key: 'a' }, true], [{ key: 'Enter' }, true], [{ key: 'Backspace' }, true],
    [{ key: 'd', ctrlKey: true }, true], [{ key: 'u', ctrlKey: true }, true],
    [{ key: 'c', ctrlKey: true }, false], [{ key: 'C', ctrlKey: true }, false],
    [{ key: 'v', ctrlKey: true }, false], [{ key: 'v', metaKey: true }, false],
    [{ key: 'c', ctrlKey: true, altKey: true }, true], [{ key: 'c' }, true],
    [{ key: 'Tab' }, false], [{ key: 'Escape' }, false], [{ key: 'ArrowUp' }, false],
    [{ key: 'ArrowLeft' }, false], [{ key: 'Home' }, false], [{ key: 'End' }, false],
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
    ['\x1b[A', ''], ['1\x1b[1;5C2', '12'], ['\x1bOP', ''], ['\x1bx', ''], ['\x1b', ''],
    ['\x03\x1a\x00\x09\x0b\x1f', ''], ['a\tb', 'ab'],
  ];
  for (const [data, kept] of cases) assert.equal(keptInput(data), kept, JSON.stringify(data));
});

// xterm.js, its fit add-on and xterm-pty as far as the view uses them.
function standIns() {
  const seen = { written: [], options: null, handler: null, data: null, opened: null };
  globalThis.Terminal = class {
    constructor(options) {
      this.options = options;
      seen.options = options;
      this.textarea = { setAttribute: (name, value) => { seen.label = [name, value]; } };
    }
    loadAddon() {}
    open(container) { seen.opened = container; }
    attachCustomKeyEventHandler(handler) { seen.handler = handler; }
    onData(listener) { seen.data = listener; }
    onResize() {}
    write(data, callback) { seen.written.push(data); if (callback) callback(); }
  };
  globalThis.FitAddon = { FitAddon: class {} };
  globalThis.openpty = () => ({
    master: { activate: (discipline) => { seen.discipline = discipline; } },
    slave: { onReadable: () => {}, write: (text) => seen.written.push(`pty:${text}`) },
  });
  globalThis.ResizeObserver = class { observe() {} };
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
