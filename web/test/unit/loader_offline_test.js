// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// The copy for visits with no network: what the first visit fetched is handed
// to the service worker's cache only while no worker serves the page, and the
// worker is registered over HTTP(S) once those copies are in, never in a
// school's LMS.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { installPage } from './dom.js';

let instance = 0;
// The module as a page at `url` with these browser features sees it.
async function offline(url, { worker = true, controller = null, cachesThere = true, lms = false } = {}) {
  const window = installPage(url);
  if (lms) window.API = { LMSInitialize: () => 'true' };
  const log = [];
  const stored = [];
  if (worker) {
    Object.defineProperty(navigator, 'serviceWorker', { configurable: true, value: {
      controller,
      register: async (script) => { log.push(`register ${script}`); },
    } });
  }
  globalThis.caches = cachesThere ? {
    open: async (name) => ({ put: async (address, response) => {
      stored.push([name, address, await response.text()]);
    } }),
  } : undefined;
  instance += 1;
  const module = await import(`../../page/velmora-loader-offline.js?page=${instance}`);
  return { module, log, stored };
}

test('the first visit\'s files go to the worker\'s incoming cache, then the worker', async () => {
  const { module, log, stored } = await offline('https://velmora.test/corso/index.html?seed=3');
  const response = new Response('velmora');
  module.handOver('velmora.js.gz', response);
  assert.equal(await response.text(), 'velmora', 'the loader reads its own copy');
  await module.keepForOffline();
  assert.deepEqual(stored, [['velmora https://velmora.test/corso/ incoming', 'velmora.js.gz',
    'velmora']]);
  assert.deepEqual(log, ['register service-worker.js']);
});

test('nothing is handed over where a worker serves already, or cannot', async () => {
  const cases = [
    ['http://localhost:8000/', { controller: {} }, true],
    ['https://velmora.test/', { cachesThere: false }, true],
    ['https://velmora.test/', { worker: false }, false],
    ['file:///home/velmora/index.html', {}, false],
    // A school's LMS serves the course from a folder of its own.
    ['https://lms.scuola.test/corso/index.html', { lms: true }, false],
  ];
  for (const [url, features, registers] of cases) {
    const { module, log, stored } = await offline(url, features);
    module.handOver('velmora.wasm.gz', new Response('x'));
    await module.keepForOffline();
    const name = `${url} ${JSON.stringify(features)}`;
    assert.deepEqual(stored, [], name);
    assert.deepEqual(log, registers ? ['register service-worker.js'] : [], name);
  }
});

test('a worker that cannot be registered leaves the page online only, and says so', async (t) => {
  const { module } = await offline('https://velmora.test/');
  navigator.serviceWorker.register = async () => { throw new Error('insecure'); };
  const warned = t.mock.method(console, 'warn', () => {});
  await module.keepForOffline();
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual(warned.mock.calls.map((call) => call.arguments[0]),
    ['Velmora works online only: insecure']);
});
