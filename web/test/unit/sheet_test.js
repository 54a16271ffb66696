// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The worksheet view's wiring, with a stand-in program: the program asked for
// the address's sheet, its text shown and saved as it is, the clock's seed
// written into the address, a refusal shown; and what every visit does: the
// toolbar's link, and the view's files fetched only at ?scheda=.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { installPage } from './dom.js';

const INDEX = readFileSync(new URL('../../page/index.html', import.meta.url), 'utf8');
const SHEET = 'Scheda\n1. Somma su 4 bit\n  1 + 2\n\f1. Somma su 4 bit\n  0011\n';
const bytes = (text) => Uint8Array.from(text, (c) => c.charCodeAt(0));

let current = null;
const LOADER = { ready: Promise.resolve(), moduleOptions: () => ({ fromLoader: true }),
  terminal: () => Promise.reject(new Error('none')), started: () => {} };

let instance = 0;
async function openSheet(url, { status = 0, written = SHEET, error = '' } = {}) {
  const window = installPage(url);
  document.body.innerHTML = /<body>([\s\S]*)<\/body>/.exec(INDEX)[1];
  window.velmoraLoader = LOADER;
  current = { programs: [] };
  globalThis.createVelmora = async (options) => {
    current.programs.push(options);
    assert.equal((await options.velmoraPage.read()).length, 0, 'no input');
    options.velmoraPage.write(bytes(written));
    for (const line of [error].flat().filter(Boolean)) options.printErr(line);
    options.velmoraPage.finished(status);
    return {};
  };
  instance += 1;
  await import(`../../page/velmora-sheet.js?sheet=${instance}`);
  if (window.velmoraSheet) await window.velmoraSheet.ready;
  return { window, programs: current.programs, link: document.getElementById('velmora-sheet-link') };
}

test('the sheet the address asks for, shown block by block and saved as it is', async (t) => {
  const page = await openSheet('https://velmora.test/?scheda=3&seed=5');
  assert.equal(page.programs.length, 1);
  assert.deepEqual(page.programs[0].arguments, ['--scheda=3', '--seed=5']);
  assert.equal(page.programs[0].fromLoader, true);
  assert.ok(document.documentElement.classList.contains('velmora-sheet-mode'));
  assert.equal(document.title, 'Velmora — scheda di esercizi (seme 5)');
  assert.equal(page.window.velmoraSheet.text(), SHEET);
  assert.equal(page.window.velmoraSheet.shownText(), SHEET);
  const view = document.getElementById('velmora-sheet');
  assert.equal(view.parentElement.tagName, 'MAIN');
  assert.equal(view.hasAttribute('aria-live'), false, 'quiet once shown');
  assert.equal(view.querySelector('.velmora-sheet-seed').textContent,
    'Scheda di 3 esercizi con il seme 5: chi apre questo stesso indirizzo riceve la stessa scheda.');
  // The waiting words give way to the sheet: the heading comes first.
  assert.equal(view.firstChild, view.querySelector('h2'));

  const saved = [];
  t.mock.method(URL, 'createObjectURL', (blob) => { saved.push(blob); return 'blob:x'; });
  document.body.addEventListener('click', (event) => {
    if (event.target.download) {
      saved.push(event.target.download);
      event.preventDefault();
    }
  });
  const [, , save, back] = view.querySelector('.velmora-sheet-controls').children;
  // The address is let go of 10 s later.
  t.mock.timers.enable({ apis: ['setTimeout'] });
  save.click();
  assert.equal(saved[1], 'velmora-scheda-5.txt');
  assert.deepEqual(new Uint8Array(await saved[0].arrayBuffer()), bytes(SHEET));
  assert.equal(back.getAttribute('href'), '/');
});

test('the sheet\'s controls: print, save, back; its halves named; a heading for screen readers', async () => {
  await openSheet('https://velmora.test/corso/?scheda=2&seed=9');
  const view = document.getElementById('velmora-sheet');
  const heading = view.querySelector('h2');
  assert.equal(heading.textContent, 'Scheda di esercizi');
  assert.equal(heading.className, 'visually-hidden');
  const bar = view.querySelector('.velmora-sheet-controls');
  const [note, print, save, back] = bar.children;
  assert.equal(note.className, 'velmora-sheet-seed');
  assert.deepEqual([print, save, back].map((control) => [control.tagName, control.className,
    control.textContent, control.getAttribute('type')]), [
    ['BUTTON', 'velmora-sheet-button', 'Stampa', 'button'],
    ['BUTTON', 'velmora-sheet-button', 'Scarica il testo', 'button'],
    ['A', 'velmora-sheet-button', 'Torna al tutor', null],
  ]);
  assert.equal(back.getAttribute('href'), '/corso/');
  assert.deepEqual(Array.from(view.querySelectorAll('section'), (part) => part.getAttribute('aria-label')),
    ['Esercizi', 'Soluzioni']);
  let printed = 0;
  window.print = () => { printed += 1; };
  print.click();
  assert.equal(printed, 1);
});

test('until the program answers, the view says the sheet is being made, politely', async () => {
  let finish = null;
  const window = installPage('https://velmora.test/?scheda=1&seed=2');
  document.body.innerHTML = /<body>([\s\S]*)<\/body>/.exec(INDEX)[1];
  window.velmoraLoader = LOADER;
  globalThis.createVelmora = async (options) => {
    finish = () => options.velmoraPage.finished(0);
    return {};
  };
  instance += 1;
  await import(`../../page/velmora-sheet.js?sheet=${instance}`);
  await new Promise((resolve) => setTimeout(resolve, 5));
  const view = document.getElementById('velmora-sheet');
  assert.equal(view.textContent, 'Preparazione della scheda…');
  assert.equal(view.getAttribute('aria-live'), 'polite');
  assert.equal(window.velmoraSheet.text(), null);
  finish();
  await window.velmoraSheet.ready;
  assert.equal(view.hasAttribute('aria-live'), false);
  assert.equal(window.velmoraSheet.text(), '');
});

test('a page still loading opens the sheet once its document is parsed', async () => {
  const window = installPage('https://velmora.test/?scheda=1&seed=2');
  document.body.innerHTML = /<body>([\s\S]*)<\/body>/.exec(INDEX)[1];
  window.velmoraLoader = LOADER;
  Object.defineProperty(document, 'readyState', { value: 'loading', configurable: true });
  const programs = [];
  globalThis.createVelmora = async (options) => { programs.push(options); return {}; };
  instance += 1;
  await import(`../../page/velmora-sheet.js?sheet=${instance}`);
  assert.equal(document.getElementById('velmora-sheet'), null);
  document.dispatchEvent(new Event('DOMContentLoaded'));
  assert.notEqual(document.getElementById('velmora-sheet'), null);
});

test('without a seed the clock\'s, written into the address', async (t) => {
  t.mock.method(Date, 'now', () => 1700000000500);
  const page = await openSheet('https://velmora.test/?scheda=4');
  assert.deepEqual(page.programs[0].arguments, ['--scheda=4', '--seed=1700000000']);
  assert.equal(page.window.location.search, '?scheda=4&seed=1700000000');
});

test('an address that names its seed is left as it was written', async () => {
  const page = await openSheet('https://velmora.test/?seed=5&scheda=3#top');
  assert.deepEqual(page.programs[0].arguments, ['--scheda=3', '--seed=5']);
  assert.equal(page.window.location.href, 'https://velmora.test/?seed=5&scheda=3#top');
});

test('a sheet the program refuses: its words, or the status', async () => {
  await openSheet('https://velmora.test/?scheda=99&seed=1', { status: 2, written: '',
    error: 'velmora: da 1 a 50 esercizi' });
  const refusal = document.querySelector('#velmora-sheet [role="alert"]');
  assert.equal(refusal.textContent, 'velmora: da 1 a 50 esercizi');
  assert.equal(document.getElementById('velmora-sheet').childNodes.length, 1, 'only the refusal');
  await openSheet('https://velmora.test/?scheda=99&seed=1', { status: 2, written: '',
    error: ['velmora: scheda non valida', 'velmora: da 1 a 50 esercizi'] });
  assert.equal(document.querySelector('#velmora-sheet [role="alert"]').textContent,
    'velmora: scheda non valida\nvelmora: da 1 a 50 esercizi');
  await openSheet('https://velmora.test/?scheda=99&seed=1', { status: 3, written: '' });
  assert.equal(document.querySelector('#velmora-sheet [role="alert"]').textContent,
    'La scheda non si può preparare (stato 3).');
});

test('the tutor\'s page keeps its dialogue', async () => {
  const plain = await openSheet('https://velmora.test/');
  assert.equal(plain.programs.length, 0);
  assert.equal(document.getElementById('velmora-sheet'), null);
  assert.equal(document.documentElement.classList.contains('velmora-sheet-mode'), false);
});

const { startSheet } = await import('../../page/velmora-sheet-start.js');
const SHEET_UNAVAILABLE =
  (await import('../../page/velmora-page-texts.js')).pageTexts('it').sheetUnavailable;

// The page's start of the worksheet at `url`, with `load` standing in for import().
async function startAt(url, load = async () => {}) {
  const window = installPage(url);
  document.body.innerHTML = /<body>([\s\S]*)<\/body>/.exec(INDEX)[1];
  const loaded = [];
  await startSheet(document, window.location, (address) => {
    loaded.push(address);
    return load(address);
  });
  const styles = [...document.head.querySelectorAll('link[rel="stylesheet"]')]
    .map((link) => link.getAttribute('href'));
  return { loaded, styles, link: document.getElementById('velmora-sheet-link') };
}

test('the link takes the address\'s seed and language along, with or without the worksheet', async () => {
  const cases = [
    ['https://velmora.test/', '?scheda=10'],
    ['https://velmora.test/?seed=8', '?scheda=10&seed=8'],
    ['https://velmora.test/?scheda=3&seed=5', '?scheda=10&seed=5'],
    // The language goes along too; Italian, the default, adds nothing.
    ['https://velmora.test/?lingua=en&seed=8', '?scheda=10&seed=8&lingua=en'],
    ['https://velmora.test/?scheda=3&seed=5&lingua=en', '?scheda=10&seed=5&lingua=en'],
    ['https://velmora.test/?lingua=it', '?scheda=10'],
  ];
  for (const [url, href] of cases) {
    assert.equal((await startAt(url)).link.getAttribute('href'), href, url);
  }
});

test('the view\'s script and style are fetched at ?scheda= and only then', async () => {
  const cases = [
    ['https://velmora.test/', false],
    ['https://velmora.test/?seed=8', false],
    ['https://velmora.test/sub/?scheda=3', true],
    ['https://velmora.test/sub/index.html?scheda=', true],
    ['https://velmora.test/?seed=1&scheda=4', true],
  ];
  for (const [url, fetched] of cases) {
    const { loaded, styles } = await startAt(url);
    const folder = new URL('./', url).href;
    assert.deepEqual(loaded, fetched ? [`${folder}velmora-sheet.js`] : [], url);
    assert.deepEqual(styles.filter((name) => /sheet/.test(name)),
      fetched ? ['velmora-sheet.css'] : [], url);
  }
});

test('a view that cannot be fetched (offline, never opened) is said so', async () => {
  await startAt('https://velmora.test/?scheda=3', async () => { throw new Error('offline'); });
  const refusal = document.querySelector('main > #velmora-sheet[role="alert"]');
  assert.equal(refusal.textContent, SHEET_UNAVAILABLE);
});

test('in English: the program asked in English, the page\'s words, the language in every link', async (t) => {
  const page = await openSheet('https://velmora.test/?scheda=3&seed=5&lingua=en');
  assert.deepEqual(page.programs[0].arguments, ['--scheda=3', '--seed=5', '--lingua=en']);
  assert.equal(document.title, 'Velmora — exercise worksheet (seed 5)');
  const view = document.getElementById('velmora-sheet');
  assert.match(view.querySelector('.velmora-sheet-seed').textContent,
    /^Worksheet of 3 exercises with the seed 5:/);
  const [, print, , back] = view.querySelector('.velmora-sheet-controls').children;
  assert.equal(print.textContent, 'Print');
  assert.equal(back.getAttribute('href'), '/?lingua=en');
  t.mock.method(Date, 'now', () => 1700000000500);
  const chosen = await openSheet('https://velmora.test/?scheda=4&lingua=en');
  assert.equal(chosen.window.location.search, '?scheda=4&seed=1700000000&lingua=en');
});
