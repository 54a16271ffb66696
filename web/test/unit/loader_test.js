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
  webAssembly = true, missing = [], loading = false, held = {} } = {}) {
  const window = installPage(url);
  if (loading) Object.defineProperty(document, 'readyState', { value: 'loading', configurable: true });
  document.documentElement.dataset.readingFirst = READING_FIRST;
  document.body.innerHTML = `<div id="velmora-status"><span class="velmora-status-text"></span>
    <progress></progress><button class="velmora-retry" hidden></button></div>`;
  window.matchMedia = (query) => ({ matches: phone && query === READING_FIRST });
  const fetched = [];
  t.mock.method(globalThis, 'fetch', async (address) => {
    fetched.push(address);
    const name = address.replace(/\.gz$/, '');
    await held[name];
    if (missing.includes(name)) return new Response('', { status: 404 });
    const body = name.endsWith('.wasm') ? WASM : new TextEncoder().encode(`/* ${name} */`);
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
  const marks = [];
  t.mock.method(performance, 'mark', (name) => marks.push(name));
  const page = await openLoader(t);
  await page.loader.ready;
  await settle();
  assert.deepEqual(page.fetched.slice().sort(), FILES.map((name) => `${name}.gz`).sort(),
    'the terminal\'s files unasked');
  assert.deepEqual(marks.sort(), ['velmora-page-script', 'velmora-program-compiled',
    'velmora-program-script']);
  assert.equal(page.status.hidden, false, 'until the first prompt');
  assert.equal(page.status.querySelector('progress').value, 1);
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

test('in English: its texts\' script before the page\'s, its program, the status in English; from disk nothing',
  async (t) => {
    const page = await openLoader(t, { url: 'https://velmora.test/?seed=4&lingua=en', phone: true });
    await page.loader.ready;
    await settle();
    assert.deepEqual(page.fetched.slice().sort(), ['velmora-en.js.gz', 'velmora-en.wasm.gz',
      'velmora-page-en.js.gz', 'velmora-page.js.gz']);
    assert.deepEqual(page.scripts().slice().sort(), ['/* velmora-en.js */', '/* velmora-page-en.js */',
      '/* velmora-page.js */']);
    assert.equal(page.scripts().at(-1), '/* velmora-page.js */', 'the page\'s script after the texts');
    assert.equal(page.status.querySelector('.velmora-status-text').textContent, 'Starting Velmora…');

    const disk = await openLoader(t, { url: 'file:///home/velmora/index.html?lingua=en' });
    await assert.rejects(disk.loader.ready, (error) => error.kind === 'file');
    assert.deepEqual(disk.fetched, []);
  });

test('the tab\'s icon only once the first prompt is up, or has failed', async (t) => {
  for (const [firstPrompt, shown] of [[() => Promise.resolve(), true],
    [() => Promise.reject(new Error('no program')), true], [() => new Promise(() => {}), false]]) {
    const page = await openLoader(t, { phone: true });
    document.head.insertAdjacentHTML('beforeend', '<link rel="icon" href="data:," data-later="icon.svg">');
    const icon = document.querySelector('link[rel="icon"]');
    await page.loader.ready;
    await settle();
    assert.equal(icon.getAttribute('href'), 'data:,', 'while the program starts');
    page.loader.started(firstPrompt());
    await settle();
    assert.equal(icon.getAttribute('href'), shown ? 'icon.svg' : 'data:,');
  }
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
  await assert.rejects(disk.loader.terminal(),
    (error) => error.kind === 'download' && /\(no program\)$/.test(error.message));
  assert.deepEqual(disk.fetched, []);
  assert.equal(disk.status.classList.contains('velmora-failed'), false,
    'index.html\'s own script says what to do');

  const old = await openLoader(t, { webAssembly: false });
  await assert.rejects(old.loader.ready,
    (error) => error.kind === 'webassembly' && /\(no WebAssembly\)$/.test(error.message));
  assert.deepEqual(old.fetched, []);
  assert.match(old.status.querySelector('.velmora-status-text').textContent,
    /^Questo browser non esegue WebAssembly/);
  assert.equal(old.status.querySelector('.velmora-retry').hidden, true);
});

test('while the program comes the status names it; the page\'s script waits for the parsed document',
  async (t) => {
    const page = await openLoader(t, { phone: true, loading: true });
    assert.match(page.status.querySelector('.velmora-status-text').textContent,
      /^Caricamento di Velmora: /);
    assert.equal(page.status.hidden, false);
    await page.loader.ready;
    await settle();
    assert.deepEqual(page.scripts(), ['/* velmora.js */'], 'not before the document is parsed');
    document.dispatchEvent(new Event('DOMContentLoaded'));
    await settle();
    assert.deepEqual(page.scripts(), ['/* velmora.js */', '/* velmora-page.js */']);
  });

test('Riprova loads the page again', async (t) => {
  const page = await openLoader(t, { missing: ['velmora.wasm'] });
  await assert.rejects(page.loader.ready);
  let reloaded = 0;
  t.mock.method(location, 'reload', () => { reloaded += 1; });
  page.status.querySelector('.velmora-retry').click();
  assert.equal(reloaded, 1);
});

test('each session a fresh instance of the compiled program; one that fails is shown', async (t) => {
  const page = await openLoader(t);
  await page.loader.ready;
  const { instantiateWasm } = page.loader.moduleOptions();
  const received = [];
  const imports = {};
  for (let session = 0; session < 2; session += 1) {
    assert.deepEqual(instantiateWasm(imports, (...given) => received.push(given)), {});
  }
  await settle();
  assert.equal(received.length, 2);
  assert.ok(received[0][0] instanceof WebAssembly.Instance);
  assert.notEqual(received[0][0], received[1][0], 'a fresh instance');
  assert.ok(received[0][1] instanceof WebAssembly.Module);
  assert.equal(received[0][1], received[1][1], 'compiled once');

  const logged = [];
  t.mock.method(console, 'error', (error) => logged.push(error));
  t.mock.method(WebAssembly, 'instantiate', async () => { throw new Error('out of memory'); });
  instantiateWasm(imports, () => assert.fail('no instance'));
  await settle();
  assert.ok(page.status.classList.contains('velmora-failed'));
  assert.equal(page.status.hidden, false);
  assert.equal(logged[0].message, 'out of memory');
});

test('before the first prompt, terminal files that fail leave the program\'s status; a page script that fails is shown',
  async (t) => {
    // Files that come, or fail, after the program: the status is still the program's.
    for (const missing of [[], ['xterm.js']]) {
      let arrive = null;
      const page = await openLoader(t, { missing,
        held: { 'xterm.js': new Promise((resolve) => { arrive = resolve; }) } });
      await page.loader.ready;
      await settle();
      arrive();
      await page.loader.terminal().catch(() => {});
      await settle();
      assert.equal(page.status.hidden, false, `${missing}`);
      assert.equal(page.status.querySelector('.velmora-status-text').textContent, 'Avvio di Velmora…');
    }

    const broken = await openLoader(t, { missing: ['velmora-page.js'] });
    await broken.loader.ready;
    await settle();
    assert.ok(broken.status.classList.contains('velmora-failed'));
    assert.match(broken.status.querySelector('.velmora-status-text').textContent,
      /^Non è stato possibile scaricare Velmora/);
  });

test('the loading message stays until the terminal\'s files that came with the program are in', async (t) => {
  let arrive = null;
  const page = await openLoader(t, { held: { 'xterm-pty.js': new Promise((resolve) => { arrive = resolve; }) } });
  await page.loader.ready;
  page.loader.started(Promise.resolve());
  await settle();
  assert.equal(page.status.hidden, false, 'the terminal\'s files still coming');
  assert.deepEqual(page.registered, []);
  arrive();
  await page.loader.terminal();
  await settle();
  assert.equal(page.status.hidden, true);
  assert.deepEqual(page.registered, ['service-worker.js']);
});
