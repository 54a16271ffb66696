// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The loader's start, with a stand-in host and WebAssembly: the program's
// files and the page's script first, the terminal's only where the page
// starts in the terminal view (or when asked), the status until the first
// prompt, the service worker after it; a page opened from disk or an engine
// without WebAssembly fetches nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gzipSync } from 'node:zlib';
import { installPage } from './dom.js';

const READING_FIRST = '(max-width: 599px), (pointer: coarse)';
const FILES = ['velmora.js', 'velmora.wasm', 'velmora-page.js', 'xterm.css', 'xterm.js',
  'addon-fit.js', 'xterm-pty.js'];
const WASM = Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00);
const settle = () => new Promise((resolve) => setTimeout(resolve, 5));

let instance = 0;
// The loader on a page at `url`, on a phone or not, with every file there.
async function openLoader(t, { url = 'https://velmora.test/', phone = false,
  webAssembly = true, missing = [] } = {}) {
  const window = installPage(url);
  document.documentElement.dataset.readingFirst = READING_FIRST;
  document.body.innerHTML = `<div id="velmora-status"><span class="velmora-status-text"></span>
    <progress></progress><button class="velmora-retry" hidden></button></div>`;
  window.matchMedia = (query) => ({ matches: phone && query === READING_FIRST });
  const fetched = [];
  t.mock.method(globalThis, 'fetch', async (address) => {
    fetched.push(address);
    const name = address.replace(/\.gz$/, '');
    if (missing.includes(name)) return new Response('', { status: 404 });
    const body = name === 'velmora.wasm' ? WASM : new TextEncoder().encode(`/* ${name} */`);
    return new Response(gzipSync(body));
  });
  const registered = [];
  Object.defineProperty(navigator, 'serviceWorker', { configurable: true, value: {
    controller: {}, register: async (script) => registered.push(script) } });
  const saved = globalThis.WebAssembly;
  if (!webAssembly) globalThis.WebAssembly = undefined;
  instance += 1;
  try {
    await import(`../../page/velmora-loader.js?start=${instance}`);
  } finally {
    globalThis.WebAssembly = saved;
  }
  const status = document.getElementById('velmora-status');
  const scripts = () => Array.from(document.head.querySelectorAll('script'), (s) => s.textContent);
  return { loader: window.velmoraLoader, fetched, registered, status, scripts };
}

test('the program, the page\'s script and, on a desktop, the terminal\'s files', async (t) => {
  const page = await openLoader(t);
  await page.loader.ready;
  await settle();
  assert.deepEqual(page.fetched.slice().sort(), FILES.map((name) => `${name}.gz`).sort(),
    'the terminal\'s files unasked');
  await page.loader.terminal();
  await settle();
  assert.deepEqual(page.fetched.slice().sort(), FILES.map((name) => `${name}.gz`).sort());
  assert.deepEqual(page.scripts(), ['/* velmora.js */', '/* velmora-page.js */', '/* xterm.js */',
    '/* addon-fit.js */', '/* xterm-pty.js */'].sort((a, b) =>
    page.scripts().indexOf(a) - page.scripts().indexOf(b)));
  assert.deepEqual(page.scripts().filter((s) => s.includes('xterm') || s.includes('addon')),
    ['/* xterm.js */', '/* addon-fit.js */', '/* xterm-pty.js */'], 'in order');
  assert.equal(document.head.querySelector('style').textContent, '/* xterm.css */');
  const options = page.loader.moduleOptions();
  assert.equal(typeof options.instantiateWasm, 'function');
  assert.equal(page.status.querySelector('.velmora-status-text').textContent, 'Avvio di Velmora…');
  assert.equal(page.loader.terminal(), page.loader.terminal(), 'fetched once');

  page.loader.started(Promise.resolve());
  await settle();
  assert.equal(page.status.hidden, true, 'hidden at the first prompt');
  assert.deepEqual(page.registered, ['service-worker.js']);
});

test('a phone waits for no terminal file until the view is asked for', async (t) => {
  const page = await openLoader(t, { phone: true });
  await page.loader.ready;
  await settle();
  assert.deepEqual(page.fetched.slice().sort(), ['velmora-page.js.gz', 'velmora.js.gz',
    'velmora.wasm.gz']);
  page.loader.started(Promise.resolve());
  await settle();
  const terminal = page.loader.terminal();
  assert.equal(page.status.hidden, false);
  assert.match(page.status.querySelector('.velmora-status-text').textContent,
    /^Caricamento del terminale: /);
  await terminal;
  assert.equal(page.status.hidden, true, 'hidden again once they are in');
  assert.equal(page.fetched.length, 7);
});

test('terminal files that do not come are the page\'s to explain; the status hides', async (t) => {
  const page = await openLoader(t, { phone: true, missing: ['xterm.js'] });
  await page.loader.ready;
  page.loader.started(Promise.resolve());
  await settle();
  await assert.rejects(page.loader.terminal());
  await settle();
  assert.equal(page.status.hidden, true);
  assert.equal(page.status.classList.contains('velmora-failed'), false);
});

test('a program that does not come: the failure, with Riprova', async (t) => {
  const page = await openLoader(t, { missing: ['velmora.wasm'] });
  await assert.rejects(page.loader.ready, (error) => error.kind === 'download');
  assert.ok(page.status.classList.contains('velmora-failed'));
  assert.match(page.status.querySelector('.velmora-status-text').textContent,
    /^Non è stato possibile scaricare Velmora/);
  assert.equal(page.status.querySelector('.velmora-retry').hidden, false);
  assert.deepEqual(page.loader.moduleOptions(), {}, 'no compiled program to give');
});

test('from disk, or without WebAssembly, nothing is fetched', async (t) => {
  const disk = await openLoader(t, { url: 'file:///home/velmora/index.html' });
  await assert.rejects(disk.loader.ready, (error) => error.kind === 'file');
  await assert.rejects(disk.loader.terminal());
  assert.deepEqual(disk.fetched, []);
  assert.equal(disk.status.classList.contains('velmora-failed'), false,
    'index.html\'s own script says what to do');

  const old = await openLoader(t, { webAssembly: false });
  await assert.rejects(old.loader.ready, (error) => error.kind === 'webassembly');
  assert.deepEqual(old.fetched, []);
  assert.match(old.status.querySelector('.velmora-status-text').textContent,
    /^Questo browser non esegue WebAssembly/);
  assert.equal(old.status.querySelector('.velmora-retry').hidden, true);
});
