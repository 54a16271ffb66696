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

// What the stand-in window's media queries match: a phone (the reading view
// first, a coarse pointer), a desktop, a narrow desktop window.
const PHONE = [READING_FIRST, '(pointer: coarse)'];
const DESKTOP = [];
const NARROW_DESKTOP = [READING_FIRST];

// xterm.js, its fit add-on and xterm-pty as the terminal view uses them,
// put in the page when the loader brings the terminal's files: a terminal 80
// columns wide until a fit makes it `fitted.columns` wide, and a line
// discipline that hands over each line at Enter, and at Ctrl-D what was typed.
function xtermFiles(fitted = { columns: 100 }) {
  const seen = { term: null, written: '', resets: 0 };
  const emptyRow = { isWrapped: false, length: 0, getCell: () => ({ getChars: () => '' }),
    translateToString: () => '' };
  class Terminal {
    constructor(options) {
      seen.term = this;
      this.options = options;
      this.cols = 80;
      this.rows = 24;
      this.buffer = { active: { baseY: 0, cursorY: 0, cursorX: 0, viewportY: 0,
        getLine: () => emptyRow } };
      this.textarea = { setAttribute() {} };
    }
    loadAddon() {}
    open(container) { this.container = container; }
    attachCustomKeyEventHandler() {}
    onData(listener) { this.typed = listener; }
    onResize() {}
    input(data) { this.typed(data); }
    write(data, callback) { seen.written += data; if (callback) callback(); }
    reset() { seen.resets += 1; }
    focus() {}
    scrollToBottom() {}
    scrollToLine() {}
  }
  class FitAddon {
    proposeDimensions() { return { cols: fitted.columns, rows: 24 }; }
    fit() { seen.term.cols = fitted.columns; }
  }
  function openpty() {
    const lines = [];
    let line = '';
    let readable = null;
    const hand = (text) => {
      lines.push(Array.from(text, (c) => c.charCodeAt(0)));
      line = '';
      readable();
    };
    const master = { activate: (discipline) => discipline.onData((data) => {
      for (const c of data) {
        if (c === '\r') hand(`${line}\n`);
        else if (c === '\x04') hand(line);
        else line += c;
      }
    }) };
    const slave = { onReadable: (listener) => { readable = listener; }, read: () => lines.shift(),
      write: (text) => seen.term.write(text) };
    return { master, slave };
  }
  const arrive = () => {
    Object.assign(globalThis, { Terminal, FitAddon: { FitAddon }, openpty });
    return Promise.resolve();
  };
  return { seen, arrive };
}

let instance = 0;
// The page at `url` on a phone (the reading view first) unless `media` says
// otherwise, the dialogue `width` pixels wide, its loader and program
// stand-ins noting what the page asks of them. `terminal()` brings the
// terminal's files (by default they never come); `early` are the answers
// index.html kept, null where it kept none.
async function openPage(url = 'https://velmora.test/', {
  early = [], starts = true, media = PHONE, width = 0, api = null,
  terminal = () => Promise.reject(new Error('no terminal')), whenReady = () => {},
} = {}) {
  const window = installPage(url);
  document.documentElement.dataset.readingFirst = READING_FIRST;
  document.body.innerHTML = /<body>([\s\S]*)<\/body>/.exec(INDEX)[1];
  window.matchMedia = (query) => ({ matches: media.includes(query), addEventListener() {} });
  const dialogue = document.getElementById('velmora-dialogue');
  Object.defineProperty(dialogue, 'clientWidth', { value: width, writable: true });
  // The page's resize observers, called by the tests; a frame comes at once.
  const observed = new Map();
  globalThis.ResizeObserver = class {
    constructor(callback) { this.callback = callback; }
    observe(element) { observed.set(element, this.callback); }
  };
  globalThis.requestAnimationFrame = (callback) => callback();
  const calls = { programs: [], started: [], terminal: 0, errors: [] };
  current = {
    moduleOptions: () => ({ fromLoader: true }),
    terminal: () => {
      calls.terminal += 1;
      return terminal();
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
  if (early !== null) window.velmoraEarlyAnswers = early.slice();
  if (api) window.API = api;
  instance += 1;
  await import(`../../page/velmora-page.js?visit=${instance}`);
  window.velmora.ready.then(() => whenReady(window), () => {});
  // A terminal whose files are still to come keeps the page from being ready.
  await Promise.race([window.velmora.ready.catch(() => {}), settle()]);
  await settle();
  const resized = (element) => observed.get(element)();
  return { window, calls, hooks: window.velmora, field: document.getElementById('velmora-answer'),
    dialogue, resized };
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

test('a phone\'s keypad serves without the system keyboard; a narrow desktop window\'s field has the focus', async () => {
  const phone = await openPage();
  assert.equal(phone.hooks.view(), 'reading');
  assert.notEqual(document.activeElement, phone.field);
  const narrow = await openPage('https://velmora.test/', { media: NARROW_DESKTOP });
  assert.equal(narrow.hooks.view(), 'reading');
  assert.equal(document.activeElement, narrow.field);
});

test('a page whose index.html kept no answers sends none', async () => {
  const page = await openPage('https://velmora.test/', { early: null });
  assert.equal(page.hooks.sessionText(), 'Numero? ');
});

test('the address\'s language: English passed on, one Velmora does not speak said', async () => {
  const cases = [
    // [query, the program's arguments, the note about the language]
    ['?lingua=en', ['--lingua=en'], null],
    ['?lingua=it', [], null],
    ['?lingua=fr', [], /^La lingua «fr» nell'indirizzo non c'è/],
  ];
  for (const [query, args, note] of cases) {
    const page = await openPage(`https://velmora.test/${query}`);
    assert.deepEqual(page.calls.programs[0].arguments, args, query);
    const lingua = document.getElementById('velmora-lingua');
    assert.equal(lingua.hidden, note === null, query);
    if (note) assert.match(lingua.textContent, note, query);
  }
});

test('a worksheet whose view cannot come says so where it would have been', async () => {
  await openPage('https://velmora.test/?scheda=10');
  assert.match(document.getElementById('velmora-sheet').textContent,
    /^La scheda non si può preparare/);
});

test('the language link: after answers it asks; a no stays, a yes leaves without asking again', async () => {
  const page = await openPage();
  const link = document.getElementById('velmora-language');
  const asked = [];
  let reply = false;
  page.window.confirm = (question) => { asked.push(question); return reply; };
  // What the link's click left to the browser; the test's window never leaves.
  const followed = [];
  document.addEventListener('click', (event) => {
    followed.push(!event.defaultPrevented);
    event.preventDefault();
  });
  const leave = () => fire(page.window, new Event('beforeunload', { cancelable: true }));
  await answer(page, '77');
  link.click();
  assert.match(asked[0], /^In inglese Velmora ricomincia da capo/);
  assert.deepEqual(followed, [false]);
  assert.equal(leave().defaultPrevented, true, 'a no: leaving still asks');
  reply = true;
  link.click();
  assert.deepEqual(followed, [false, true]);
  assert.equal(leave().defaultPrevented, false, 'a yes: the switch asks nothing more');
});

test('on a desktop the terminal: in its element, at the page\'s type size, fitted, its lines the program\'s', async (t) => {
  const files = xtermFiles();
  const page = await openPage('https://velmora.test/', { media: DESKTOP, width: 1000,
    terminal: files.arrive });
  const { term } = files.seen;
  assert.equal(page.hooks.view(), 'terminal');
  assert.equal(term.container, document.getElementById('terminal'));
  assert.equal(page.hooks.columns(), 100, 'fitted to its element');
  assert.match(files.seen.written, /^Numero\? $/);
  page.hooks.type('12\n');
  await settle();
  assert.equal(page.hooks.sessionText(), 'Numero? 12\n2 cifre\nNumero? ');
  await answer(page, '345');
  assert.match(files.seen.written, /345\r\n3 cifre\nNumero\? $/, 'the field\'s line shown as typed');
  t.mock.method(console, 'error', () => {});
  page.calls.programs[0].printErr('attenzione');
  assert.match(files.seen.written, /attenzione\n$/);

  page.hooks.endOfInput();
  await settle();
  assert.equal(page.hooks.exitStatus(), 0);
  page.hooks.type('\n');
  await settle();
  assert.equal(page.calls.programs.length, 2);
  assert.equal(files.seen.resets, 1, 'a new session, a clean terminal');
  assert.equal(document.getElementById('velmora-transcript').textContent, 'Numero? ');

  const size = term.options.fontSize;
  document.getElementById('velmora-switch').click();
  await settle();
  assert.equal(page.hooks.view(), 'reading');
  assert.equal(page.hooks.fontSize(), size, 'both views at one type size');
});

test('a hidden terminal is not fitted; shown again, it is', async () => {
  const fitted = { columns: 100 };
  const files = xtermFiles(fitted);
  const page = await openPage('https://velmora.test/', { media: DESKTOP, width: 1000,
    terminal: files.arrive });
  const container = document.getElementById('terminal');
  const toggle = () => document.getElementById('velmora-switch').click();
  toggle();
  await settle();
  fitted.columns = 60;
  page.resized(container);
  assert.equal(page.hooks.columns(), 100);
  toggle();
  await settle();
  assert.equal(page.hooks.view(), 'terminal');
  assert.equal(page.hooks.columns(), 60);
});

test('terminal files that come after the prompt: the prompt is on screen when they open', async () => {
  const files = xtermFiles();
  let bring = null;
  const page = await openPage('https://velmora.test/', { media: DESKTOP, width: 1000,
    terminal: () => new Promise((resolve) => { bring = () => files.arrive().then(resolve); }) });
  assert.equal(page.hooks.waitingForInput(), true);
  assert.equal(page.hooks.timings().firstPrompt, null, 'no prompt seen yet');
  bring();
  await page.hooks.ready;
  assert.equal(typeof page.hooks.timings().firstPrompt, 'number');
});

test('the dialogue\'s width: too narrow the reading view and why; widened the terminal', async () => {
  const files = xtermFiles();
  const page = await openPage('https://velmora.test/', { media: DESKTOP, width: 1000,
    terminal: files.arrive });
  const notice = document.getElementById('velmora-notice');
  page.dialogue.clientWidth = 300;
  page.resized(page.dialogue);
  assert.equal(page.hooks.view(), 'reading');
  assert.equal(notice.hidden, false);
  assert.match(notice.textContent, /^Con questa larghezza le righe non stanno nel terminale/);
  page.dialogue.clientWidth = 1000;
  page.resized(page.dialogue);
  await settle();
  assert.equal(page.hooks.view(), 'terminal');
  assert.equal(notice.hidden, true);
});

test('a program that cannot start says so in the terminal too', async (t) => {
  t.mock.method(console, 'error', () => {});
  const files = xtermFiles();
  await openPage('https://velmora.test/', { media: DESKTOP, width: 1000, starts: false,
    terminal: files.arrive });
  assert.match(files.seen.written, /^Velmora non si avvia: la pagina va aperta da un server web/);
});

test('launched by an LMS, the first prompt waits for the report: a returning student\'s score shows from the start', async () => {
  const values = {
    'cmi.core.entry': 'resume', 'cmi.core.lesson_status': 'incomplete',
    'cmi.suspend_data': '1/1 0/1 0/0 0/0 0/0',
  };
  const api = new Proxy({}, { get: (target, name) => (key) => {
    if (name === 'LMSGetValue') return values[key] ?? '';
    return name === 'LMSGetLastError' ? '0' : 'true';
  } });
  let shownAtPrompt = null;
  await openPage(new URL('../../page/index.html', import.meta.url).href, { api,
    whenReady: (window) => {
      shownAtPrompt = window.document.getElementById('velmora-score').textContent;
    } });
  assert.equal(shownAtPrompt, 'Punteggio: 1 su 2');
});

test('launched by an LMS, the page fetches the report beside it, begins it and finishes it', async () => {
  const calls = [];
  const answers = { LMSGetValue: '' };
  const api = new Proxy({}, { get: (target, name) => () => {
    calls.push(name);
    return answers[name] ?? 'true';
  } });
  const url = new URL('../../page/index.html', import.meta.url).href;
  const page = await openPage(url, { api });
  // The report's module, once the page's import of it is through.
  await import(new URL('../../page/velmora-lms.js', import.meta.url).href);
  await settle();
  assert.equal(calls[0], 'LMSInitialize');
  assert.equal(calls.includes('LMSFinish'), false);
  fire(page.window, new Event('pagehide'));
  assert.equal(calls[calls.length - 1], 'LMSFinish');
});
