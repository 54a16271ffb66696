// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The page's wiring, on index.html's own elements with a stand-in loader and
// program: the answers kept before the script came, the seed in the address,
// the field's lines reaching the program, a new session after the end, the
// download, the question before leaving, the view switch without the
// terminal's files, and window.velmora for the browser tests.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { installPage, fire } from './dom.js';

const INDEX = readFileSync(new URL('../../page/index.html', import.meta.url), 'utf8');
const READING_FIRST = /data-reading-first="([^"]+)"/.exec(INDEX)[1];
const settle = () => new Promise((resolve) => setTimeout(resolve, 5));
const bytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));
const text = (data) => String.fromCharCode(...data);

// A program that asks, echoes each answer's length and ends at the end of
// input or at "0".
async function program(io) {
  for (;;) {
    io.write(bytes('Numero? '));
    const line = text(await io.read(100));
    if (line === '' || line === '0\n') break;
    io.write(bytes(`${line.length - 1} cifre\n`));
  }
  io.write(bytes('Ciao\n'));
  io.finished(0);
}

// velmora-loaded.js reads window.velmoraLoader once, when first imported:
// the stand-in hands each call to the current page's.
let current = null;
const LOADER = {
  ready: Promise.resolve(),
  moduleOptions: () => current.moduleOptions(),
  terminal: () => current.terminal(),
  started: (firstPrompt) => current.started(firstPrompt),
};

let instance = 0;
// The page at `url` on a phone (the reading view first), its loader and
// program stand-ins noting what the page asks of them.
async function openPage(url = 'https://velmora.test/', { early = [], starts = true } = {}) {
  const window = installPage(url);
  document.documentElement.dataset.readingFirst = READING_FIRST;
  document.body.innerHTML = /<body>([\s\S]*)<\/body>/.exec(INDEX)[1];
  window.matchMedia = (query) => ({ matches: query === READING_FIRST, addEventListener() {} });
  const calls = { programs: [], started: [], terminal: 0, errors: [] };
  current = {
    moduleOptions: () => ({ fromLoader: true }),
    terminal: () => {
      calls.terminal += 1;
      return Promise.reject(new Error('no terminal'));
    },
    started: (firstPrompt) => calls.started.push(firstPrompt),
  };
  window.velmoraLoader = LOADER;
  globalThis.createVelmora = (options) => {
    calls.programs.push(options);
    if (!starts) return Promise.reject(new Error('no wasm'));
    program(options.velmoraPage);
    return Promise.resolve({});
  };
  window.velmoraEarlyAnswers = early.slice();
  instance += 1;
  await import(`../../page/velmora-page.js?visit=${instance}`);
  await window.velmora.ready.catch(() => {});
  await settle();
  return { window, calls, hooks: window.velmora, field: document.getElementById('velmora-answer') };
}

async function answer(page, line) {
  page.field.value = line;
  fire(page.field, new KeyboardEvent('keydown', { key: 'Enter', cancelable: true }),
    performance.now() + 1);
  await settle();
}

test('the program starts with the loader\'s options, in the reading view on a phone', async () => {
  const page = await openPage();
  assert.equal(page.calls.programs.length, 1);
  const [options] = page.calls.programs;
  assert.equal(options.fromLoader, true);
  assert.deepEqual(options.arguments, []);
  assert.deepEqual(page.calls.started, [page.hooks.ready]);
  assert.equal(page.hooks.view(), 'reading');
  assert.ok(document.body.classList.contains('reading-view'));
  assert.equal(page.hooks.waitingForInput(), true);
  assert.equal(page.hooks.stdout(), 'Numero? ');
  assert.equal(page.calls.terminal, 0, 'a phone never asks for the terminal\'s files');
  assert.equal(page.window.velmoraEarlyAnswers, null);
});

test('answers given before the script came are the program\'s first lines', async () => {
  const page = await openPage('https://velmora.test/', { early: ['12', '345'] });
  assert.equal(page.hooks.sessionText(), 'Numero? 12\n2 cifre\nNumero? 345\n3 cifre\nNumero? ');
});

test('the seed in the address: passed on and said, or reported and nothing started', async () => {
  const seeded = await openPage('https://velmora.test/?seed=42');
  assert.deepEqual(seeded.calls.programs[0].arguments, ['--seed=42']);
  assert.match(document.getElementById('velmora-seed').textContent, /^Esercizi con il seme 42:/);

  const bad = await openPage('https://velmora.test/?seed=4294967296');
  assert.equal(bad.calls.programs.length, 0);
  const note = document.getElementById('velmora-seed');
  assert.equal(note.hidden, false);
  assert.equal(note.querySelector('a').href, 'https://velmora.test/');
});

test('the field\'s lines reach the program, and leaving then asks first', async () => {
  const page = await openPage();
  const leave = () => fire(page.window, new Event('beforeunload', { cancelable: true }));
  assert.equal(leave().defaultPrevented, false, 'nothing answered yet');
  await answer(page, '77');
  assert.equal(page.hooks.sessionText(), 'Numero? 77\n2 cifre\nNumero? ');
  assert.equal(document.getElementById('velmora-question').textContent, 'Numero?');
  assert.equal(leave().defaultPrevented, true);
  assert.equal(page.hooks.exitStatus(), null);
});

test('after the end a new press starts a new session; the download holds both', async (t) => {
  const page = await openPage();
  await answer(page, '5');
  await answer(page, '0');
  assert.equal(page.hooks.exitStatus(), 0);
  assert.equal(page.hooks.waitingForInput(), false);
  assert.match(document.getElementById('velmora-transcript').textContent,
    /Ciao\n\[Velmora terminato — premi Invio per ricominciare\]$/);
  await answer(page, '');
  assert.equal(page.calls.programs.length, 2);
  assert.equal(page.hooks.sessionText(), 'Numero? ');
  const first = 'Numero? 5\n1 cifre\nNumero? 0\nCiao\n';
  assert.equal(page.hooks.downloadText(), `${first}Numero? `);

  const saved = [];
  t.mock.method(URL, 'createObjectURL', (blob) => { saved.push(blob); return 'blob:x'; });
  document.body.addEventListener('click', (event) => {
    if (event.target.download) {
      saved.push(event.target.download);
      event.preventDefault();
    }
  });
  // The address is let go of 10 s later.
  t.mock.timers.enable({ apis: ['setTimeout'] });
  document.getElementById('velmora-download').click();
  assert.equal(saved[1], 'velmora-sessione.txt');
  assert.equal(text(new Uint8Array(await saved[0].arrayBuffer())), `${first}Numero? `);
});

test('Ctrl-D in the field is the end of input', async () => {
  const page = await openPage();
  fire(page.field, new KeyboardEvent('keydown', { key: 'd', ctrlKey: true, cancelable: true }));
  await settle();
  assert.equal(page.hooks.exitStatus(), 0);
  assert.equal(page.hooks.stdout(), 'Numero? Ciao\n');
});

test('the switch to the terminal without its files: the reading view, and why', async () => {
  const page = await openPage();
  document.getElementById('velmora-switch').click();
  await settle();
  assert.equal(page.calls.terminal, 1);
  assert.equal(page.hooks.view(), 'reading');
  assert.match(document.getElementById('velmora-notice').textContent,
    /^La vista terminale non è disponibile/);
  assert.equal(page.hooks.fontSize(), 13);
  assert.equal(page.hooks.columns(), 0);
  assert.equal(page.hooks.screen(), '');
});

test('a program that cannot start says how to open the page', async (t) => {
  t.mock.method(console, 'error', () => {});
  const page = await openPage('https://velmora.test/', { starts: false });
  await assert.rejects(page.hooks.ready);
  assert.match(document.getElementById('velmora-transcript').textContent,
    /^Velmora non si avvia: la pagina va aperta da un server web/);
});

test('what the program writes to its error stream is a note of the page\'s', async (t) => {
  const page = await openPage();
  const errors = t.mock.method(console, 'error', () => {});
  page.calls.programs[0].printErr('attenzione');
  page.calls.programs[0].print('riga');
  const notes = document.querySelectorAll('#velmora-transcript .page-note');
  assert.equal(notes[notes.length - 1].textContent, 'attenzione\n');
  assert.equal(errors.mock.calls[0].arguments[0], 'attenzione');
  assert.match(document.getElementById('velmora-transcript').textContent, /riga\n$/);
});
