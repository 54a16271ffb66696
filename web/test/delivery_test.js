// SPDX-FileCopyrightText: 2026 The Velmora developers
// SPDX-License-Identifier: MIT
//
// How the site reaches the browser, checked in Debian's Chromium against the
// host a teacher would use (python3 -m http.server): the bytes of a first
// visit stay within the budget; after one visit a whole session runs with the
// server gone, from the host's root and from a sub-path; a new release
// replaces the old copy; the loading message shows progress until the first
// prompt; a page that cannot load says so in Italian; English comes only
// when asked, and stays for visits with no network; every file has a
// gzipped copy beside it; the footer shows the build's version.
//
//   node web/test/delivery_test.js [--site DIR]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const { chromium } = require('playwright-core');
const { servePython } = require('./python_host');
const { pageReady } = require('./page_driver');
const { runChecks } = require('./checks');

const ROOT = path.resolve(__dirname, '..', '..');
const CHROMIUM_ARGS = [
  '--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
];
// A first visit's bytes may not pass this: the goal. The worksheet view and
// the lessons' features brought the page to about 193,000, the score and the
// English catalogue to 207,236; link time optimisation, the worksheet view
// and its program fetched only at ?scheda=, an Italian program without
// English, and the loader and the style gzipped brought it to 178,521.
const BYTE_BUDGET = 180000;
const WAIT_MS = 20000;
// A whole session: an addition worked through, then the quit entry.
const SESSION = path.join(ROOT, 'tests', 'transcripts', 'addition_screen');
const ENGLISH_SESSION = path.join(ROOT, 'tests', 'transcripts', 'english_addition_screen');

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : fallback;
}

const site = path.resolve(option('--site', path.join(ROOT, 'build-web', 'site')));

// A copy of the site under `subPath` of a fresh folder, as a teacher would put it.
function copySite(subPath) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-host-'));
  const target = path.join(folder, subPath);
  fs.cpSync(site, target, { recursive: true });
  return { folder, target };
}

async function firstPrompt(page) {
  await pageReady(page);
  await page.waitForFunction(() => window.velmora.waitingForInput(), null, { timeout: WAIT_MS });
}

// The service worker has stored every file once it is active and controls the page.
async function offlineCopyReady(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
    { timeout: WAIT_MS });
}

async function runSession(page, problems, session = SESSION) {
  const input = fs.readFileSync(`${session}.in`, 'latin1');
  const expected = fs.readFileSync(`${session}.out`, 'latin1');
  await page.evaluate((text) => window.velmora.type(text), input);
  await page.waitForFunction(() => window.velmora.exitStatus() !== null, null, { timeout: WAIT_MS });
  if (await page.evaluate(() => window.velmora.stdout()) !== expected) {
    problems.push('the session offline does not give the console\'s bytes');
  }
}

async function withPage(browser, body) {
  const context = await browser.newContext();
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  try {
    await body(page, context, problems);
  } finally {
    await context.close();
  }
  return problems;
}

// Everything a first visit transfers, the service worker's own copy included.
async function checkBytesOnFirstLoad(browser) {
  const host = await servePython(site);
  try {
    return await withPage(browser, async (page, context, problems) => {
      await page.goto(`${host.url}/`);
      await firstPrompt(page);
      // The worker has fetched what it keeps before it controls the page.
      await offlineCopyReady(page);
      const bytes = host.received();
      console.log(`  bytes on the wire for a first visit: ${bytes}`);
      if (bytes > BYTE_BUDGET) problems.push(`${bytes} bytes, over the budget of ${BYTE_BUDGET}`);
      // What only some visits use stays on the server.
      const needless = host.requests().filter((asked) => /velmora-(sheet|worksheet|lms)/.test(asked));
      if (needless.length > 0) problems.push(`fetched on a first visit: ${needless.join(', ')}`);
    });
  } finally {
    host.stop();
  }
}

// One visit, then the server is gone and the browser offline: a reload still
// opens the page, and a whole session runs.
async function checkOffline(browser, subPath) {
  const { folder } = copySite(subPath);
  const host = await servePython(folder);
  const address = `${host.url}/${subPath ? `${subPath}/` : ''}`;
  try {
    return await withPage(browser, async (page, context, problems) => {
      await page.goto(address);
      await firstPrompt(page);
      await offlineCopyReady(page);
      host.stop();
      await context.setOffline(true);
      await page.reload();
      await firstPrompt(page);
      await runSession(page, problems);
      // The page with a query is the same page.
      await page.goto(`${address}?seed=7`);
      await firstPrompt(page);
    });
  } finally {
    host.stop();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// English is fetched only when asked: an Italian visit asks for none of its
// files. Once a visit used English (the first visit, or one after an
// Italian visit), a reload at ?lingua=en runs a whole English session with
// the server gone.
async function checkEnglishOffline(browser, firstLanguage) {
  const { folder } = copySite('');
  const host = await servePython(folder);
  const english = `${host.url}/?lingua=en`;
  try {
    return await withPage(browser, async (page, context, problems) => {
      await page.goto(firstLanguage === 'it' ? `${host.url}/` : english);
      await firstPrompt(page);
      await offlineCopyReady(page);
      if (firstLanguage === 'it') {
        const asked = host.requests().filter((name) => /-en\./.test(name));
        if (asked.length) problems.push(`an Italian visit fetched ${asked.join(', ')}`);
        await page.goto(english);
        await firstPrompt(page);
      }
      host.stop();
      await context.setOffline(true);
      await page.reload();
      await firstPrompt(page);
      await runSession(page, problems, ENGLISH_SESSION);
    });
  } finally {
    host.stop();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// The worksheet view, fetched only at ?scheda=, is kept once opened: with the
// server gone, the same sheet opens again.
async function checkSheetOffline(browser) {
  const host = await servePython(site);
  const address = `${host.url}/?scheda=3&seed=11`;
  const sheetText = (page) => page.waitForFunction(() => window.velmoraSheet &&
    window.velmoraSheet.text(), null, { timeout: WAIT_MS }).then((text) => text.jsonValue());
  try {
    return await withPage(browser, async (page, context, problems) => {
      await page.goto(`${host.url}/`);
      await offlineCopyReady(page);
      await page.goto(address);
      const online = await sheetText(page);
      host.stop();
      await context.setOffline(true);
      await page.reload();
      if (await sheetText(page) !== online) problems.push('the sheet offline differs');
    });
  } finally {
    host.stop();
  }
}

// A new release (another content hash in the service worker) takes over, and
// the old release's copy is deleted.
async function checkNewRelease(browser) {
  const { folder, target } = copySite('');
  const host = await servePython(folder);
  const cacheNames = (page) => page.evaluate(() => caches.keys());
  try {
    return await withPage(browser, async (page, context, problems) => {
      await page.goto(`${host.url}/`);
      await firstPrompt(page);
      await offlineCopyReady(page);
      const before = await cacheNames(page);
      const worker = path.join(target, 'service-worker.js');
      const source = fs.readFileSync(worker, 'utf8');
      const hash = /CONTENT_HASH\s*=\s*["']([0-9a-f]+)["']/.exec(source)[1];
      const next = hash.replace(/./g, (c) => (c === '0' ? '1' : '0'));
      fs.writeFileSync(worker, source.replace(hash, next));
      await page.reload();
      await firstPrompt(page);
      let after = before;
      for (let waited = 0; waited < WAIT_MS && after.includes(before[0]); waited += 250) {
        await page.waitForTimeout(250);
        after = await cacheNames(page);
      }
      if (before.length !== 1 || !before[0].endsWith(` ${hash}`)) {
        problems.push(`first visit's caches: ${JSON.stringify(before)}`);
      }
      if (after.length !== 1 || !after[0].endsWith(` ${next}`)) {
        problems.push(`after a new release the caches are ${JSON.stringify(after)}`);
      }
    });
  } finally {
    host.stop();
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// While the program downloads, the status shows how far it is; at the first
// prompt it is gone. The footer shows the version CMake was given.
async function checkLoadingMessage(browser) {
  const host = await servePython(site);
  const version = /project\(Velmora VERSION ([0-9.]+)/.exec(
    fs.readFileSync(path.join(ROOT, 'CMakeLists.txt'), 'utf8'))[1];
  try {
    return await withPage(browser, async (page, context, problems) => {
      let release;
      const held = new Promise((resolve) => { release = resolve; });
      await page.route('**/velmora.wasm.gz', async (route) => {
        await held;
        await route.continue();
      });
      await page.goto(`${host.url}/`, { waitUntil: 'domcontentloaded' });
      const status = page.locator('#velmora-status');
      await page.waitForFunction(() => /Caricamento di Velmora: \d+% \(\d+ di \d+ kB\)/.test(
        document.getElementById('velmora-status').textContent), null, { timeout: WAIT_MS })
        .catch(() => problems.push('no progress while the program downloads'));
      if (!(await status.isVisible())) problems.push('the loading message is not visible');
      release();
      await firstPrompt(page);
      await page.waitForFunction(() => document.getElementById('velmora-status').hidden, null,
        { timeout: WAIT_MS }).catch(() => problems.push('the loading message stays after the first prompt'));
      const footer = await page.locator('footer').textContent();
      if (!footer.includes(version)) problems.push(`footer "${footer}" lacks version ${version}`);
    });
  } finally {
    host.stop();
  }
}

// Each way the program can fail to load leaves a message saying what to do.
async function checkFailureMessages(browser) {
  const host = await servePython(site);
  const cases = [
    ['a page opened from disk', `file://${site}/index.html`, null, /python3 -m http\.server/],
    ['a failed download', `${host.url}/`,
      (page) => page.route('**/velmora.wasm.gz', (route) => route.abort()), /Controlla la connessione/],
    ['no WebAssembly', `${host.url}/`,
      (page) => page.addInitScript('delete window.WebAssembly;'), /non esegue WebAssembly/],
  ];
  const problems = [];
  try {
    for (const [name, address, spoil, message] of cases) {
      await withPage(browser, async (page) => {
        if (spoil) await spoil(page);
        await page.goto(address);
        const shown = await page.waitForFunction((pattern) => {
          const status = document.getElementById('velmora-status');
          return !status.hidden && new RegExp(pattern).test(status.textContent);
        }, message.source, { timeout: WAIT_MS }).then(() => true, () => false);
        if (!shown) problems.push(`${name}: no message matching ${message}`);
      });
    }
  } finally {
    host.stop();
  }
  return problems;
}

// Hosts that serve precompressed files (nginx's gzip_static) find a .gz copy
// of every file that compresses, identical once unpacked.
function checkGzippedCopies() {
  const problems = [];
  for (const name of fs.readdirSync(site)) {
    if (name.endsWith('.gz') || name.endsWith('.png')) continue;
    const copy = path.join(site, `${name}.gz`);
    if (!fs.existsSync(copy)) {
      problems.push(`${name} has no gzipped copy`);
    } else if (!zlib.gunzipSync(fs.readFileSync(copy)).equals(fs.readFileSync(path.join(site, name)))) {
      problems.push(`${name}.gz does not unpack to ${name}`);
    }
  }
  return problems;
}

async function main() {
  const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_ARGS,
  });
  const cases = [
    ['delivery.bytes_on_first_load', () => checkBytesOnFirstLoad(browser)],
    ['delivery.offline', () => checkOffline(browser, '')],
    ['delivery.offline_from_sub_path', () => checkOffline(browser, 'velmora')],
    ['delivery.english_offline_after_italian', () => checkEnglishOffline(browser, 'it')],
    ['delivery.english_offline_first_visit', () => checkEnglishOffline(browser, 'en')],
    ['delivery.sheet_offline_once_opened', () => checkSheetOffline(browser)],
    ['delivery.new_release', () => checkNewRelease(browser)],
    ['delivery.loading_message', () => checkLoadingMessage(browser)],
    ['delivery.failure_messages', () => checkFailureMessages(browser)],
    ['delivery.gzipped_copies', async () => checkGzippedCopies()],
  ];
  let failed = 0;
  try {
    ({ failed } = await runChecks(cases));
  } finally {
    await browser.close();
  }
  console.log(`${cases.length - failed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
