// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The loader's choice of files and its fallbacks: NAME.gz where the engine
// can unpack, NAME where it cannot; unpacked when the first bytes are gzip's,
// as they are unless the host unpacked them already; compiled as it arrives,
// or from the whole file where the engine cannot; every way a file fails is a
// download failure that names it.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { gzipSync } from 'node:zlib';
import { installPage } from './dom.js';

installPage();
const transport = await import('../../page/velmora-loader-transport.js');
const { Failure } = await import('../../page/velmora-loader-status.js');

const PROGRAM = new TextEncoder().encode('var programma = 1;\n'.repeat(50));
const WASM = Uint8Array.of(0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00);

// A progress that notes what it is told.
function progress() {
  const told = [];
  return { told, expect: (...args) => told.push(['expect', ...args]),
    advance: (...args) => told.push(['advance', ...args]) };
}

// A host serving `files` (address: bytes), in chunks of `chunk` bytes.
function host(t, files, { chunk = 100, sizes = true, status = 200, breaksAfter = null } = {}) {
  const asked = [];
  t.mock.method(globalThis, 'fetch', async (url) => {
    asked.push(url);
    const bytes = files[url];
    if (!bytes) return new Response('missing', { status: 404 });
    let at = 0;
    const body = new ReadableStream({
      pull(controller) {
        if (breaksAfter !== null && at >= breaksAfter) {
          controller.error(new TypeError('network error'));
          return;
        }
        if (at >= bytes.length) controller.close();
        else controller.enqueue(bytes.slice(at, at += chunk));
      },
    });
    const headers = sizes ? { 'Content-Length': String(bytes.length) } : {};
    return new Response(body, { status, headers });
  });
  return asked;
}

// Runs `body` as an engine without DecompressionStream would.
async function withoutUnpacking(body) {
  const saved = globalThis.DecompressionStream;
  delete globalThis.DecompressionStream;
  try {
    return await body();
  } finally {
    globalThis.DecompressionStream = saved;
  }
}

test('gzip is told by its first two bytes, with more after them', () => {
  const cases = [
    [[], false], [[0x1f], false], [[0x1f, 0x8b], false], [[0x1f, 0x8b, 0x08], true],
    [[0x8b, 0x1f, 0x08], false], [[0x1f, 0x8c, 0x08], false], [[0x1e, 0x8b, 0x08], false],
  ];
  for (const [bytes, gzip] of cases) {
    assert.equal(transport.gzipped(Uint8Array.from(bytes)), gzip, JSON.stringify(bytes));
  }
});

test('the packed file where the engine can unpack, the plain one where it cannot', async (t) => {
  assert.equal(transport.addressOf('velmora.js'), 'velmora.js.gz');
  await withoutUnpacking(() => assert.equal(transport.addressOf('velmora.js'), 'velmora.js'));
  const asked = host(t, { 'velmora.js.gz': gzipSync(PROGRAM), 'velmora.js': PROGRAM });
  assert.deepEqual(await transport.download('velmora.js', progress()), PROGRAM);
  assert.deepEqual(await withoutUnpacking(() => transport.download('velmora.js', progress())),
    PROGRAM);
  assert.deepEqual(asked, ['velmora.js.gz', 'velmora.js']);
});

test('a request index.html made early is taken, once, instead of a new one', async (t) => {
  const asked = host(t, { 'velmora.js.gz': gzipSync(PROGRAM) });
  const early = { 'velmora.js.gz': fetch('velmora.js.gz') };
  window.velmoraEarly = early;
  try {
    assert.deepEqual(await transport.download('velmora.js', progress()), PROGRAM);
    assert.deepEqual(asked, ['velmora.js.gz'], 'no second request');
    assert.deepEqual(Object.keys(early), []);
    assert.deepEqual(await transport.download('velmora.js', progress()), PROGRAM);
    assert.deepEqual(asked, ['velmora.js.gz', 'velmora.js.gz'], 'a later one asks anew');
    early['velmora.wasm.gz'] = Promise.reject(new TypeError('offline'));
    early['velmora.wasm.gz'].catch(() => {});
    await assert.rejects(transport.download('velmora.wasm', progress()),
      (error) => error instanceof Failure && /velmora\.wasm\.gz: offline/.test(error.message));
  } finally {
    delete window.velmoraEarly;
  }
});

test('a file the host unpacked already, or an empty one, comes as it is', async (t) => {
  const packedTwice = gzipSync(gzipSync(PROGRAM));
  host(t, { 'a.gz': PROGRAM, 'b.gz': new Uint8Array(0), 'c.gz': packedTwice });
  assert.deepEqual(await transport.download('a', progress()), PROGRAM);
  assert.deepEqual(await transport.download('b', progress()), new Uint8Array(0));
  assert.deepEqual(await transport.download('c', progress()), new Uint8Array(gzipSync(PROGRAM)),
    'unpacked once');
});

test('the progress hears the announced size and every chunk', async (t) => {
  const packed = gzipSync(PROGRAM);
  for (const sizes of [true, false]) {
    host(t, { 'velmora.js.gz': packed }, { chunk: 100, sizes });
    const counted = progress();
    await transport.download('velmora.js', counted);
    const chunks = Math.ceil(packed.length / 100);
    assert.deepEqual(counted.told[0], ['expect', 'velmora.js', sizes ? packed.length : 0]);
    assert.equal(counted.told.length, 1 + chunks);
    assert.deepEqual(counted.told.at(-1), ['advance', 'velmora.js', packed.length - (chunks - 1) * 100]);
    t.mock.restoreAll();
  }
});

test('every way a file fails is a download failure naming it', async (t) => {
  const cases = [
    ['an error on the way', () => t.mock.method(globalThis, 'fetch',
      async () => { throw new TypeError('Failed to fetch'); }), /velmora\.js\.gz: Failed to fetch/],
    ['a status that is not ok', () => host(t, {}), /velmora\.js\.gz: HTTP 404/],
    ['broken at the start', () => host(t, { 'velmora.js.gz': PROGRAM }, { breaksAfter: 0 }),
      /velmora\.js\.gz: network error/],
    ['broken half way', () => host(t, { 'velmora.js.gz': PROGRAM }, { breaksAfter: 300 }),
      /velmora\.js\.gz: network error/],
    ['gzip that is not', () => host(t, { 'velmora.js.gz': Uint8Array.of(0x1f, 0x8b, 0x08, 0, 0, 0,
      0, 0, 0, 3, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff) }), /\(velmora\.js: /],
  ];
  for (const [name, serve, detail] of cases) {
    serve();
    await assert.rejects(transport.download('velmora.js', progress()), (error) => {
      assert.ok(error instanceof Failure, name);
      assert.equal(error.kind, 'download', name);
      assert.match(error.message, detail, name);
      return true;
    });
    t.mock.restoreAll();
  }
});

test('the program compiles as it arrives, or from the whole file', async (t) => {
  host(t, { 'velmora.wasm.gz': gzipSync(WASM) });
  const streamed = t.mock.method(WebAssembly, 'compileStreaming');
  const whole = t.mock.method(WebAssembly, 'compile');
  assert.ok((await transport.compile('velmora.wasm', progress())) instanceof WebAssembly.Module);
  assert.equal(streamed.mock.callCount(), 1);
  assert.equal(streamed.mock.calls[0].arguments[0].headers.get('Content-Type'), 'application/wasm');
  assert.equal(whole.mock.callCount(), 0);

  const saved = WebAssembly.compileStreaming;
  delete WebAssembly.compileStreaming;
  try {
    assert.ok((await transport.compile('velmora.wasm', progress())) instanceof WebAssembly.Module);
    assert.equal(whole.mock.callCount(), 1);
    assert.deepEqual(new Uint8Array(whole.mock.calls[0].arguments[0]), WASM);
  } finally {
    WebAssembly.compileStreaming = saved;
  }
});

test('a program that does not compile, or breaks on the way, fails as a download', async (t) => {
  for (const [files, options, detail] of [
    [{ 'velmora.wasm.gz': PROGRAM }, {}, /^.*\(velmora\.wasm: .*\)$/],
    [{ 'velmora.wasm.gz': PROGRAM }, { breaksAfter: 200 }, /\(velmora\.wasm\.gz: network error\)$/],
  ]) {
    host(t, files, options);
    await assert.rejects(transport.compile('velmora.wasm', progress()), (error) => {
      assert.ok(error instanceof Failure);
      assert.equal(error.kind, 'download');
      assert.match(error.message, detail);
      return true;
    });
    t.mock.restoreAll();
  }
});

test('scripts run inline, each in a task of its own; styles go before the page\'s', async () => {
  document.head.innerHTML = '<link rel="stylesheet" href="velmora-page.css">';
  let ran = false;
  const running = transport.runScript(new TextEncoder().encode('window.x = "è";'));
  running.then(() => { ran = true; });
  const script = document.head.lastElementChild;
  assert.equal(script.tagName, 'SCRIPT');
  assert.equal(script.textContent, 'window.x = "è";');
  await Promise.resolve();
  assert.equal(ran, false, 'the next task, not the next microtask');
  await running;
  transport.addStyle(new TextEncoder().encode('.xterm { color: red; }'));
  assert.equal(document.head.firstElementChild.tagName, 'STYLE');
  assert.equal(document.head.firstElementChild.textContent, '.xterm { color: red; }');
});
