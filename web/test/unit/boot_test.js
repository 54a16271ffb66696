// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// index.html's own start of the loader, run on stand-ins for the browser:
// the gzipped copy where the engine unpacks gzip, the plain copy where it
// cannot, where the host fails or unpacks on the way, and from disk; in
// every case the loader runs only once the document is parsed; the style
// gzipped into the place of a style sheet's link, or the plain sheet by a
// link, with the page unpainted until either is in; and the program and the
// page's script asked for at once, the address's, under the names the loader
// will ask for.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { gzipSync } from 'node:zlib';

const INDEX = readFileSync(new URL('../../page/index.html', import.meta.url), 'utf8');
const START = [...INDEX.matchAll(/<script>([\s\S]*?)<\/script>/g)]
  .map((match) => match[1]).find((script) => script.includes('velmora-loader.js'));
const LOADER = 'window.loaderRan = true;';
const STYLE = 'body { color: #e8e6e3; }';

// A document still being parsed, which the test finishes by hand. `placed`
// holds what stands right after the start's script: where the style goes.
function parsingDocument() {
  const listeners = [];
  const added = [];
  const placed = [];
  const classes = new Set();
  return {
    readyState: 'loading',
    documentElement: {
      dataset: { readingFirst: 'italian query', readingFirstEn: 'english query' },
      classList: { add: (name) => classes.add(name), remove: (name) => classes.delete(name) },
    },
    unstyled: () => classes.has('velmora-unstyled'),
    addEventListener: (type, listener) => listeners.push([type, listener]),
    currentScript: { after: (element) => placed.push(element) },
    createElement: (tag) => {
      const element = {
        tag,
        replaceWith: (other) => placed.splice(placed.indexOf(element), 1, other),
      };
      return element;
    },
    head: { appendChild: (element) => added.push(element.src ?? `inline: ${element.textContent}`) },
    added,
    placed,
    finishParsing() {
      this.readyState = 'interactive';
      for (const [type, listener] of listeners) if (type === 'DOMContentLoaded') listener();
    },
  };
}

// Runs the start with `host` answering fetches and `unpacks` saying whether
// the engine has DecompressionStream; resolves with the scripts added.
async function start({ host, unpacks = true, protocol = 'https:', search = '' }) {
  const document = parsingDocument();
  const fetched = [];
  const fetch = async (address) => {
    fetched.push(address);
    return host(address);
  };
  const window = {};
  new Function('window', 'document', 'location', 'fetch', 'DecompressionStream', START)(
    window, document, { protocol, search }, fetch, unpacks ? DecompressionStream : undefined);
  // Time enough for the gzipped copy to come and be unpacked, even on a
  // loaded machine; then the loader must wait for the parsing to finish.
  await new Promise((resolve) => setTimeout(resolve, 300));
  const early = [...document.added];
  document.finishParsing();
  for (let waited = 0; document.added.length === 0 && waited < 5000; waited += 10) {
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
  const scripts = document.added;
  return { early, fetched, scripts, taken: Object.keys(window.velmoraEarly),
    readingFirst: document.documentElement.dataset.readingFirst, document };
}

const gzipped = (address) => new Response(
  gzipSync(address === 'velmora-page.css.gz' ? STYLE : LOADER), { status: 200 });
const GZIPPED_FIRST = ['velmora-loader.js.gz', 'velmora-page.css.gz'];
const EARLY_ITALIAN = ['velmora.wasm.gz', 'velmora.js.gz', 'velmora-page.js.gz'];

test('the loader comes gzipped where the engine unpacks, plain where it cannot', async () => {
  const cases = [
    ['a plain host', { host: gzipped }, EARLY_ITALIAN, `inline: ${LOADER}`],
    ['an engine without gzip', { host: gzipped, unpacks: false }, [], 'velmora-loader.js'],
    ['a page opened from disk', { host: gzipped, protocol: 'file:' }, [], 'velmora-loader.js'],
    ['a host without the .gz', { host: () => new Response('', { status: 404 }) },
      EARLY_ITALIAN, 'velmora-loader.js'],
    ['a host that unpacks it on the way', { host: () => new Response(LOADER) },
      EARLY_ITALIAN, 'velmora-loader.js'],
    ['a network that fails', { host: () => { throw new TypeError('offline'); } },
      EARLY_ITALIAN, 'velmora-loader.js'],
  ];
  for (const [name, setting, taken, script] of cases) {
    const run = await start(setting);
    assert.deepEqual(run.early, [], `${name}: nothing runs before the document is parsed`);
    assert.deepEqual(run.fetched, taken.length ? [...GZIPPED_FIRST, ...taken] : [], name);
    assert.deepEqual(run.taken, taken, name);
    assert.deepEqual(run.scripts, [script], name);
  }
});

test('the style comes gzipped into its link\'s place, else by the link, and the page shows once it is in', async () => {
  const link = { tag: 'link', rel: 'stylesheet', href: 'velmora-page.css' };
  const cases = [
    ['a plain host', { host: gzipped }, { tag: 'style', textContent: STYLE }],
    ['an engine without gzip', { host: gzipped, unpacks: false }, link],
    ['a page opened from disk', { host: gzipped, protocol: 'file:' }, link],
    ['a host without the .gz', { host: () => new Response('', { status: 404 }) }, link],
    ['a host that unpacks it on the way', { host: () => new Response(STYLE) }, link],
    ['a network that fails', { host: () => { throw new TypeError('offline'); } }, link],
  ];
  for (const [name, setting, expected] of cases) {
    const run = await start(setting);
    const { placed, unstyled } = run.document;
    assert.equal(placed.length, 1, `${name}: one style, in the link's place`);
    const [style] = placed;
    for (const [key, value] of Object.entries(expected)) assert.equal(style[key], value, `${name}: ${key}`);
    if (expected === link) {
      assert.ok(unstyled(), `${name}: unpainted until the sheet comes`);
      const { onload, onerror } = style;
      for (const [arrival, settle] of [['loads', onload], ['fails', onerror]]) {
        run.document.documentElement.classList.add('velmora-unstyled');
        settle();
        assert.ok(!unstyled(), `${name}: shown once the sheet ${arrival}`);
      }
    } else {
      assert.ok(!unstyled(), `${name}: shown once the style is in`);
    }
  }
});

test('the page stays unpainted while its style is on the way', async () => {
  let arrive;
  const held = new Promise((resolve) => { arrive = resolve; });
  const host = (address) => (address === 'velmora-page.css.gz' ? held : gzipped(address));
  // The loader has come and run by then; the style has not.
  const { document } = await start({ host });
  assert.ok(document.unstyled(), 'unpainted while the style is on the way');
  assert.equal(document.placed[0].textContent, undefined);
  arrive(gzipped('velmora-page.css.gz'));
  for (let waited = 0; document.unstyled() && waited < 5000; waited += 10) {
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
  assert.ok(!document.unstyled(), 'shown once it is in');
  assert.equal(document.placed[0].textContent, STYLE);
});

test('the program asked for early is the address\'s, and the starting view\'s width its language\'s', async () => {
  const english = ['velmora-en.wasm.gz', 'velmora-en.js.gz', 'velmora-page.js.gz'];
  const sheet = ['velmora-worksheet.wasm.gz', 'velmora-worksheet.js.gz', 'velmora-page.js.gz'];
  const cases = [
    ['', EARLY_ITALIAN],
    ['?lingua=it', EARLY_ITALIAN],
    ['?lingua=en', english],
    ['?seed=4&lingua=en', english],
    ['?lingua=EN', EARLY_ITALIAN],
    ['?lingua=fr', EARLY_ITALIAN],
    ['?scheda=3', sheet, 'italian query'],
    ['?scheda=3&lingua=en', sheet, 'english query'],
  ];
  for (const [search, taken, query = taken === english ? 'english query' : 'italian query'] of cases) {
    const run = await start({ host: gzipped, search });
    assert.deepEqual(run.taken, taken, search);
    assert.equal(run.readingFirst, query, search);
  }
});
