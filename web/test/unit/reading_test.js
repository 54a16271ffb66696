// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The reading view's text: one element per line, headings and arrows kept
// whole, a line's leading tabs its hanging indent, the page's notes apart;
// the latest reply in view; one announcement per answer.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage, setSizes } from './dom.js';

installPage();
const { ReadingView, announce, showEnd } = await import('../../page/velmora-reading.js');

function view() {
  document.body.innerHTML = '<div id="transcript"></div>';
  const transcript = document.getElementById('transcript');
  return { reading: new ReadingView(transcript), transcript };
}

// The transcript as markup-free structure: each child's class, and for each
// piece kept whole, its text in brackets.
function shape(transcript) {
  return Array.from(transcript.children, (child) => {
    const whole = (node) => (node.nodeType === 3 ? node.textContent :
      node.classList.contains('unbroken') ? `[${node.textContent}]` :
        Array.from(node.childNodes, whole).join(''));
    return `${child.className}:${whole(child)}`;
  });
}

test('lines, headings and arrows, however the output is cut', () => {
  const cases = [
    // [output, the lines shown]
    ['a\nb\n', ['line:a\n', 'line:b\n']],
    ['a\n\nb', ['line:a\n', 'line:\n', 'line:b']],
    ['--- SOMMA ---\n', ['line:[--- SOMMA ---]\n']],
    ['--- SOMMA DI DUE NUMERI ---\n', ['line:[--- SOMMA] DI DUE [NUMERI ---]\n']],
    ['--- A B ---\n', ['line:[--- A] [B ---]\n']],
    ['x --- TITOLO LUNGO QUI --- y\n', ['line:x [--- TITOLO] LUNGO [QUI ---] y\n']],
    ['-- no --\n', ['line:-- no --\n']],
    ['scegli --> 3\n', ['line:scegli [-->] 3\n']],
    ['a-->b e c--->\n', ['line:[a-->b] e [c--->]\n']],
    ['a -> b\n', ['line:a -> b\n']],
    ['', []],
    ['x -->', ['line:x [-->]']],
  ];
  for (const [output, lines] of cases) {
    for (const cut of [[output], Array.from(output)]) {
      const { reading, transcript } = view();
      for (const piece of cut) reading.append(piece);
      if (cut.length === 1) assert.deepEqual(shape(transcript), lines, JSON.stringify(output));
      else {
        assert.equal(transcript.textContent, output, `${JSON.stringify(output)} a character at a time`);
        assert.equal(transcript.children.length, lines.length);
      }
    }
  }
});

test('a line\'s leading tabs are its hanging indent, decided once it has text', () => {
  const cases = [
    // [output, padding, indent, marked as indented]
    ['\tuno\n', '8ch', '-8ch', true],
    ['\t\tdue\n', '16ch', '-16ch', true],
    ['tre\n', '', '', true],
    ['a\tb\n', '', '', true],
    ['\t\t\n', '16ch', '-16ch', true],
    ['\t', '', '', false],
    ['\tuno', '8ch', '-8ch', true],
  ];
  for (const [output, padding, indent, marked] of cases) {
    for (const cut of [[output], Array.from(output)]) {
      const { reading, transcript } = view();
      for (const piece of cut) reading.append(piece);
      const line = transcript.firstElementChild;
      const name = `${JSON.stringify(output)} in ${cut.length} pieces`;
      assert.equal(line.style.paddingLeft, padding, name);
      assert.equal(line.style.textIndent, indent, name);
      assert.equal('indented' in line.dataset, marked, name);
    }
  }
  const { reading, transcript } = view();
  reading.append('\t');
  reading.append('\t');
  reading.append('x\n');
  assert.equal(transcript.firstElementChild.style.paddingLeft, '16ch', 'tabs across writes');
  // A line that ends in an arrow has its text, and its indent, before a note.
  const ended = view();
  ended.reading.append('\t-->');
  ended.reading.note('[nota]');
  assert.equal(ended.transcript.firstElementChild.style.paddingLeft, '8ch', 'ended by a note');
});

test('notes and the reply\'s start stand apart from the lines; clear empties the view', () => {
  const { reading, transcript } = view();
  reading.append('> ');
  reading.note('[nota]');
  reading.append('dopo');
  reading.markReply();
  reading.append('risposta\n');
  reading.markReply();
  assert.deepEqual(Array.from(transcript.children, (child) => child.className),
    ['line', 'page-note', 'line', 'line', 'reply-start']);
  assert.equal(transcript.children[1].textContent, '[nota]');
  assert.equal(transcript.children[2].textContent, 'dopo');
  assert.equal(transcript.querySelectorAll('.reply-start').length, 1, 'only the latest');
  reading.clear();
  assert.equal(transcript.children.length, 0);
  reading.append('x');
  assert.equal(transcript.children.length, 1);
});

test('the latest reply in view: its start at the top when taller than the window', () => {
  const cases = [
    // [reply's start, page height, window height, scrolled to]
    [null, 3000, 700, null],
    [2500, 3000, 700, 2300],
    [2000, 3000, 700, 2000],
    [2300, 3000, 700, 2300],
    [2299, 3000, 700, 2299],
    [100, 500, 700, -200],
  ];
  for (const [start, height, windowHeight, scrolledTo] of cases) {
    const { reading } = view();
    if (start !== null) reading.markReply();
    const anchor = document.querySelector('.reply-start');
    if (anchor) anchor.getBoundingClientRect = () => ({ top: start - 50 });
    setSizes({ innerHeight: windowHeight, scrollY: 50 });
    Object.defineProperty(document.documentElement, 'scrollHeight',
      { value: height, configurable: true });
    const scrolled = [];
    window.scrollTo = (x, y) => scrolled.push([x, y]);
    reading.showLatest();
    assert.deepEqual(scrolled, scrolledTo === null ? [] : [[0, scrolledTo]], `${start} of ${height}`);
  }
  const scrolled = [];
  window.scrollTo = (x, y) => scrolled.push([x, y]);
  showEnd();
  assert.deepEqual(scrolled, [[0, 500]], 'the end of the page');
});

test('one announcement replaces the last; nothing said, nothing announced', () => {
  document.body.innerHTML = '<div id="announcer"></div>';
  const announcer = document.getElementById('announcer');
  announce(announcer, 'prima');
  announce(announcer, 'seconda\nriga');
  announce(announcer, '');
  assert.equal(announcer.children.length, 1);
  assert.equal(announcer.firstElementChild.tagName, 'P');
  assert.equal(announcer.textContent, 'seconda\nriga');
});
